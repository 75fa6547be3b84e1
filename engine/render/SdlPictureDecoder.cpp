/*
 * Turns a picture's encoded bytes into an SdlPicture: the extension, compared without regard to
 * case, picks the SVG rasteriser or SDL_image, and the result is converted to RGBA. A failure at
 * either step is logged with the picture's name and gives null. The picture frees its surface when
 * destroyed and, for an SVG, holds a copy of the source for rasterising at other sizes.
 */
#include "engine/render/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SurfaceFormat.h"
#include "engine/render/SvgRaster.h"

namespace engine {

namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

SDL_Surface* decodeSurface(std::span<const uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_Load_RW(rw, 0);
  // IMG_Load_RW was told with 0 not to close the stream, so it is closed here once, whether or not
  // loading worked.
  SDL_RWclose(rw);
  return surface;
}

std::shared_ptr<PictureData> decode(std::string_view name, std::span<const uint8_t> bytes,
                                    std::string_view extension) {
  const bool svg = lowered(extension) == "svg";
  SDL_Surface* decoded = svg ? rasteriseSvg(bytes) : decodeSurface(bytes);
  if (!decoded) {
    Log::warning("render", "picture " + std::string(name) + " could not be decoded: " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = toRgba(decoded);
  if (!rgba) {
    Log::warning("render", "picture " + std::string(name) + " could not be converted: " + SDL_GetError());
    return nullptr;
  }
  // An empty vector marks a pixel picture: isVector and rasterise go by that alone.
  return std::make_shared<SdlPicture>(rgba, svg ? std::vector<uint8_t>(bytes.begin(), bytes.end()) : std::vector<uint8_t>{});
}

}  // namespace

SdlPicture::SdlPicture(SDL_Surface* surface, std::vector<uint8_t> svg)
    : PictureData(surface ? surface->w : 0, surface ? surface->h : 0), surface_(surface), svg_(std::move(svg)) {}

SDL_Surface* SdlPicture::rasterise(int width, int height) const {
  if (svg_.empty() || width <= 0 || height <= 0) return nullptr;
  return rasteriseSvg(svg_, width, height);
}

SdlPicture::~SdlPicture() {
  if (surface_) SDL_FreeSurface(surface_);
}

PictureDecoder makeSdlPictureDecoder() { return decode; }

}  // namespace engine
