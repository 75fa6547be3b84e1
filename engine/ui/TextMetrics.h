#pragma once
// How text is measured. Layout asks a FontMetrics for advances and line
// heights in canvas units; the render backend provides the real one over
// SDL_ttf (see engine/render/FontLibrary.h), which works without a window.
#include <compare>

namespace engine {

struct FontStyle {
  int size = 14;
  bool bold = false;
  bool italic = false;
  auto operator<=>(const FontStyle&) const = default;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // How far the pen moves after the character.
  virtual float advance(char32_t codePoint, const FontStyle& style) = 0;
  // From the top of a line box to the baseline.
  virtual float ascent(const FontStyle& style) = 0;
  // The height of a drawn run of text (ascent plus descent).
  virtual float height(const FontStyle& style) = 0;
  // The distance from one baseline to the next at line spacing 1.
  virtual float lineHeight(const FontStyle& style) = 0;
};

// Metrics without a font: Latin characters are half the size wide, CJK
// characters the full size. Used when no font can be found, and by tests
// that need exact numbers.
class FixedAdvanceMetrics : public FontMetrics {
 public:
  float advance(char32_t codePoint, const FontStyle& style) override;
  float ascent(const FontStyle& style) override { return 0.8f * static_cast<float>(style.size); }
  float height(const FontStyle& style) override { return static_cast<float>(style.size); }
  float lineHeight(const FontStyle& style) override { return static_cast<float>(style.size); }
};

// The metrics labels use: the system font through SDL_ttf, or the fixed
// fallback (logged once) when no font can be opened. Implemented by the
// render backend.
FontMetrics& textMetrics();

}  // namespace engine
