#pragma once
// The fonts of the process: found through fontconfig (the Noto CJK
// collection for Japanese first, then any font for Japanese, then any
// sans), opened with SDL_ttf per size and style and kept open. Measuring
// needs only TTF_Init, no window. When no font can be opened the library
// logs once and measures with fixed advances, so labels still lay out.
//
// One library serves the whole process (fonts are a process resource,
// shared by every engine and renderer); textMetrics() returns it.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/TextMetrics.h"

struct _TTF_Font;

namespace engine {

class FontLibrary : public FontMetrics {
 public:
  static FontLibrary& shared();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Whether a real font is in use.
  bool available();
  // The file of the regular face ("" when none).
  const std::string& fontFile();
  // The font for a style; null when no font is available.
  _TTF_Font* font(const FontStyle& style);

  float advance(char32_t codePoint, const FontStyle& style) override;
  float ascent(const FontStyle& style) override;
  float height(const FontStyle& style) override;
  float lineHeight(const FontStyle& style) override;

 private:
  struct Face {
    std::string file;
    int index = 0;
  };

  FontLibrary() = default;
  void start();
  _TTF_Font* open(const FontStyle& style);

  bool started_ = false;
  bool ttfStarted_ = false;
  Face regular_;
  Face bold_;  // empty file: bold is drawn by emboldening the regular face
  std::map<FontStyle, _TTF_Font*> fonts_;
  std::map<FontStyle, std::unordered_map<char32_t, float>> advances_;
  FixedAdvanceMetrics fallback_;
};

}  // namespace engine
