#pragma once
// The textures a renderer keeps: one per decoded picture (until the picture
// is released) and one per run of text in a font style, colour and outline
// (rendered in its colour, with its outline under it; dropped after a
// while unused). A picture's texture is made once, with a note of whether
// every pixel is opaque (it hides what lies under it) or transparent
// (drawing it changes nothing). An SVG picture drawn whole at another size
// than its own is rasterised again at that size (kept while it is drawn),
// unless its size changes from frame to frame (a scale tween): then its
// own pixels are scaled until the size holds. On the software renderer a tint or alpha
// that stays the same from frame to frame is baked into a copy of the
// texture (TintVariants.h).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextRaster.h"
#include "engine/render/TintVariants.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class PictureData;

class SdlTextureCache {
 public:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int padLeft = 0;  // where the run's own top-left lies in the texture
    int padTop = 0;
    TintVariants* tints = nullptr;
  };
  struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;     // no pixel lets anything through
    bool invisible = false;  // no pixel shows
    TintVariants* tints = nullptr;
  };

  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // A null texture for pictures this backend did not decode.
  PictureTexture picture(const std::shared_ptr<PictureData>& picture);
  // `picture` rasterised at width x height when it is an SVG (the
  // texture's size may exceed that by a pixel: copy width x height of
  // it); a null texture when it is not, or its size is still changing.
  PictureTexture pictureAt(const std::shared_ptr<PictureData>& picture, int width, int height);
  // The run in `colour` (its alpha aside) with `outline` under it; null
  // texture when there is no font or the text draws nothing.
  TextTexture text(const TextDraw& run, Tint colour, const OutlinePixels* outline);
  // The texture with `tint` baked in, when that pays (a software renderer
  // and a tint steady since the last frame); null: draw the original
  // modulated.
  SDL_Texture* tinted(TintVariants* tints, Tint tint);
  // Drops textures of released pictures, text unused for a while and
  // baked tints not drawn in the frame that ended.
  void endFrame();
  void clear();
  // How many times a picture was rasterised at its drawn size.
  int resizedRasters() const { return resizedRasters_; }

 private:
  // A texture with the pixels it was made from and its baked tints.
  struct Raster {
    PictureTexture texture;
    SDL_Surface* pixels = nullptr;  // owned when the raster is a resized one
    std::unique_ptr<TintVariants> tints;
    uint64_t lastDrawn = 0;
  };
  struct Resized {
    int width = 0, height = 0;
    Raster raster;
  };
  struct PictureEntry {
    std::weak_ptr<PictureData> picture;
    Raster own;
    std::vector<Resized> resized;
    std::optional<uint64_t> newSizeAt;  // the last frame that asked for a size not made yet
    int askedWidth = 0, askedHeight = 0;
    uint64_t askedAt = 0;
  };
  struct TextEntry {
    TextTexture texture;
    SDL_Surface* pixels = nullptr;
    std::unique_ptr<TintVariants> tints;
    uint64_t lastUsed = 0;
  };
  bool makeRaster(Raster& raster, SDL_Surface* pixels);
  static void release(Raster& raster, bool ownsPixels);
  static void release(PictureEntry& entry);
  void endFrame(PictureEntry& entry);
  static void release(TextEntry& entry);

  SDL_Renderer* renderer_;
  bool bakeTints_ = false;
  std::map<const PictureData*, PictureEntry> pictures_;
  std::map<std::string, TextEntry> texts_;
  uint64_t frame_ = 0;
  int resizedRasters_ = 0;
  bool reportedForeignPicture_ = false;
};

}  // namespace engine
