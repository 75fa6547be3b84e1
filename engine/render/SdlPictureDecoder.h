#pragma once
// Decodes PNG and SVG pictures with SDL_image into RGBA surfaces (no
// window needed). The resource store calls the decoder; the SDL renderer
// makes textures from the surfaces.
//
// SVG: SDL_image's small parser draws paths, basic shapes and gradients,
// but no <text>; gradients render only with gradientUnits="userSpaceOnUse".
// An SVG picture keeps its source, so that the renderer can rasterise it
// again at the size it is drawn (sharper and cheaper than scaling pixels).
#include <cstdint>
#include <vector>

#include "engine/resources/Sprite.h"

struct SDL_Surface;

namespace engine {

// A decoded picture: owns an RGBA32 surface (and an SVG's source).
class SdlPicture : public PictureData {
 public:
  explicit SdlPicture(SDL_Surface* surface, std::vector<uint8_t> svg = {});
  ~SdlPicture() override;
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;
  SDL_Surface* surface() const { return surface_; }
  bool isVector() const { return !svg_.empty(); }
  // A new RGBA32 surface of the SVG scaled uniformly to fit width x height
  // (a pixel larger on an axis where the scale does not come out whole);
  // null for a picture that is not an SVG or on failure.
  SDL_Surface* rasterise(int width, int height) const;

 private:
  SDL_Surface* surface_;
  std::vector<uint8_t> svg_;
};

PictureDecoder makeSdlPictureDecoder();

}  // namespace engine
