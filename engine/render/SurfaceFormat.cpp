/*
 * Brings a decoded surface to RGBA32, freeing the source even when the conversion fails, so
 * callers keep only the result.
 */
#include "engine/render/SurfaceFormat.h"

#include <SDL.h>

namespace engine {

SDL_Surface* toRgba(SDL_Surface* decoded) {
  if (!decoded) return nullptr;
  if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  return rgba;
}

}  // namespace engine
