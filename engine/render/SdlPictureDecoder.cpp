#include "engine/render/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

SDL_Surface* decodeSurface(std::span<const uint8_t> bytes, std::string_view extension) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = lowered(extension) == "svg" ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return surface;
}

std::shared_ptr<PictureData> decode(std::string_view name, std::span<const uint8_t> bytes,
                                    std::string_view extension) {
  SDL_Surface* decoded = decodeSurface(bytes, extension);
  if (!decoded) {
    Log::warning("render", "picture " + std::string(name) + " could not be decoded: " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    Log::warning("render", "picture " + std::string(name) + " could not be converted: " + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<SdlPicture>(rgba);
}

}  // namespace

SdlPicture::SdlPicture(SDL_Surface* surface)
    : PictureData(surface ? surface->w : 0, surface ? surface->h : 0), surface_(surface) {}

SdlPicture::~SdlPicture() {
  if (surface_) SDL_FreeSurface(surface_);
}

PictureDecoder makeSdlPictureDecoder() { return decode; }

}  // namespace engine
