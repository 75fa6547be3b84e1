#pragma once
// Decodes PNG and SVG pictures with SDL_image into RGBA surfaces (no
// window needed). The resource store calls the decoder; the SDL renderer
// makes textures from the surfaces.
//
// SVG: SDL_image's small parser draws paths, basic shapes and gradients,
// but no <text>; gradients render only with gradientUnits="userSpaceOnUse".
#include "engine/resources/Sprite.h"

struct SDL_Surface;

namespace engine {

// A decoded picture: owns an RGBA32 surface.
class SdlPicture : public PictureData {
 public:
  explicit SdlPicture(SDL_Surface* surface);
  ~SdlPicture() override;
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

PictureDecoder makeSdlPictureDecoder();

}  // namespace engine
