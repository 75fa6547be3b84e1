#pragma once
// The textures a renderer keeps: one per decoded picture (until the picture
// is released) and one per run of text in a font style (drawn in white and
// tinted when drawn, so colour changes reuse it; dropped after a while
// unused). A picture's texture is made once, with a note of whether every
// pixel is opaque (it hides what lies under it) or transparent (drawing it
// changes nothing).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureData;

class SdlTextureCache {
 public:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;     // no pixel lets anything through
    bool invisible = false;  // no pixel shows
  };

  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // A null texture for pictures this backend did not decode.
  PictureTexture picture(const std::shared_ptr<PictureData>& picture);
  // Null texture when there is no font or the text draws nothing.
  TextTexture text(const TextDraw& run);
  // Drops textures of released pictures and text unused for a while.
  void endFrame();
  void clear();

 private:
  struct PictureEntry {
    std::weak_ptr<PictureData> picture;
    PictureTexture texture;
  };
  struct TextEntry {
    TextTexture texture;
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  std::map<const PictureData*, PictureEntry> pictures_;
  std::map<std::string, TextEntry> texts_;
  uint64_t frame_ = 0;
  bool reportedForeignPicture_ = false;
};

}  // namespace engine
