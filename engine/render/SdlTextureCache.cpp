#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlPictureDecoder.h"

namespace engine {

namespace {

// Text textures unused for this many frames are dropped.
constexpr uint64_t kTextKeepFrames = 600;

std::string textKey(const TextDraw& run) {
  std::string key = std::to_string(run.font.size);
  key += run.font.bold ? 'b' : '-';
  key += run.font.italic ? 'i' : '-';
  key += '\x1f';
  key += run.text;
  return key;
}

enum class AlphaCoverage { Opaque, Invisible, Mixed };

// One pass over the alpha of an RGBA32 surface (the decoder's format).
AlphaCoverage alphaCoverage(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->w <= 0 || surface->h <= 0) {
    return AlphaCoverage::Mixed;
  }
  bool anyShown = false, anyThrough = false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      const uint8_t alpha = row[x * 4 + 3];
      anyShown = anyShown || alpha != 0;
      anyThrough = anyThrough || alpha != 255;
    }
    if (anyShown && anyThrough) return AlphaCoverage::Mixed;
  }
  return anyThrough ? AlphaCoverage::Invisible : AlphaCoverage::Opaque;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::clear() {
  for (auto& [key, entry] : pictures_) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
  pictures_.clear();
  for (auto& [key, entry] : texts_) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
  texts_.clear();
}

SdlTextureCache::PictureTexture SdlTextureCache::picture(const std::shared_ptr<PictureData>& picture) {
  if (!picture) return {};
  auto it = pictures_.find(picture.get());
  if (it != pictures_.end()) {
    // The same address may belong to a newer picture after a release.
    if (it->second.picture.lock() == picture) return it->second.texture;
    if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
    pictures_.erase(it);
  }
  auto* sdl = dynamic_cast<SdlPicture*>(picture.get());
  if (!sdl || !sdl->surface()) {
    if (!reportedForeignPicture_) {
      Log::warning("render", "a picture not decoded by SDL_image is drawn as a plain rectangle");
      reportedForeignPicture_ = true;
    }
    pictures_[picture.get()] = {picture, {}};
    return {};
  }
  PictureTexture made;
  made.texture = SDL_CreateTextureFromSurface(renderer_, sdl->surface());
  if (!made.texture) {
    Log::warning("render", std::string("a picture could not become a texture: ") + SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    made.width = sdl->surface()->w;
    made.height = sdl->surface()->h;
    AlphaCoverage coverage = alphaCoverage(sdl->surface());
    made.opaque = coverage == AlphaCoverage::Opaque;
    made.invisible = coverage == AlphaCoverage::Invisible;
  }
  pictures_[picture.get()] = {picture, made};
  return made;
}

SdlTextureCache::TextTexture SdlTextureCache::text(const TextDraw& run) {
  std::string key = textKey(run);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  TextEntry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = FontLibrary::shared().font(run.font)) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
      entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.texture.width = surface->w;
      entry.texture.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture.texture) SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    }
  }
  texts_[key] = entry;
  return entry.texture;
}

void SdlTextureCache::endFrame() {
  ++frame_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.picture.expired()) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
