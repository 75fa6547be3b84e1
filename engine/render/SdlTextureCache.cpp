/*
 * Turns decoded pictures and runs of text into SDL textures and keeps them from frame to frame. A
 * lookup answers from one of two maps or fills a new entry, and an entry that could not be filled
 * stays in place with a null texture, so the failure is not repeated at each draw. Age is counted
 * in frame_, which endFrame advances after dropping what went stale; it has to be called once a
 * frame. The textures handed out still belong to the cache and die with their entry.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlPictureDecoder.h"

namespace engine {

namespace {

// Text textures unused for this many frames are dropped.
constexpr uint64_t kTextKeepFrames = 600;
// Beyond this many text textures (a colour tween on a text makes one a
// frame) the least recently drawn go first.
constexpr size_t kTextMost = 400;
// Pictures rasterised at their drawn size are kept this many frames after
// they were last drawn.
constexpr uint64_t kResizedKeepFrames = 120;

std::string textKey(const TextDraw& run, Tint colour, const OutlinePixels* outline) {
  std::string key = std::to_string(run.font.size);
  key += run.font.bold ? 'b' : '-';
  key += run.font.italic ? 'i' : '-';
  key += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
  if (outline) {
    const Tint c = outline->colour;
    key += {'o', static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b), static_cast<char>(c.a)};
    for (const auto& [dx, dy] : outline->shifts) key += std::to_string(dx) + ',' + std::to_string(dy) + ';';
  }
  key += '\x1f';
  key += run.text;
  return key;
}

enum class AlphaCoverage { Opaque, Invisible, Mixed };

// One pass over the alpha of an RGBA32 surface (the decoder's format).
AlphaCoverage alphaCoverage(SDL_Surface* surface) {
  // The scan reads alpha from byte 3 of each pixel, as RGBA32 lays it out. An empty surface has to
  // leave here too: with no pixel to look at, the scan would end in Opaque.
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

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // A GPU modulates for free; only the software renderer pays for it.
  SDL_RendererInfo info{};
  bakeTints_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The cache has to go before its renderer: SDL_DestroyRenderer frees the renderer's textures, and
// clear would then destroy them a second time.
SdlTextureCache::~SdlTextureCache() { clear(); }

// The tints go before the pixels they were made from. The fields are nulled, so releasing a raster
// twice does no harm.
void SdlTextureCache::release(Raster& raster, bool ownsPixels) {
  raster.tints.reset();
  if (raster.texture.texture) SDL_DestroyTexture(raster.texture.texture);
  if (ownsPixels && raster.pixels) SDL_FreeSurface(raster.pixels);
  raster.texture = {};
  raster.pixels = nullptr;
}

void SdlTextureCache::release(PictureEntry& entry) {
  release(entry.own, false);
  for (Resized& r : entry.resized) release(r.raster, true);
  entry.resized.clear();
}

bool SdlTextureCache::makeRaster(Raster& raster, SDL_Surface* pixels) {
  // Stored before anything can fail, so that a caller that owns the pixels can still free them
  // through release.
  raster.pixels = pixels;
  PictureTexture& made = raster.texture;
  made.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (!made.texture) {
    Log::warning("render", std::string("a picture could not become a texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  made.width = pixels->w;
  made.height = pixels->h;
  AlphaCoverage coverage = alphaCoverage(pixels);
  made.opaque = coverage == AlphaCoverage::Opaque;
  made.invisible = coverage == AlphaCoverage::Invisible;
  raster.tints = std::make_unique<TintVariants>(pixels);
  made.tints = raster.tints.get();
  raster.lastDrawn = frame_;
  return true;
}

void SdlTextureCache::release(TextEntry& entry) {
  entry.tints.reset();
  if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
  entry.texture = {};
  entry.pixels = nullptr;
}

void SdlTextureCache::clear() {
  for (auto& [key, entry] : pictures_) release(entry);
  pictures_.clear();
  for (auto& [key, entry] : texts_) release(entry);
  texts_.clear();
}

SdlTextureCache::PictureTexture SdlTextureCache::picture(const std::shared_ptr<PictureData>& picture) {
  if (!picture) return {};
  auto it = pictures_.find(picture.get());
  if (it != pictures_.end()) {
    // The same address may belong to a newer picture after a release.
    if (it->second.picture.lock() == picture) return it->second.own.texture;
    release(it->second);
    pictures_.erase(it);
  }
  PictureEntry& entry = pictures_[picture.get()];
  entry.picture = picture;
  entry.own.lastDrawn = frame_;
  auto* sdl = dynamic_cast<SdlPicture*>(picture.get());
  if (!sdl || !sdl->surface()) {
    if (!reportedForeignPicture_) {
      Log::warning("render", "a picture not decoded by SDL_image is drawn as a plain rectangle");
      reportedForeignPicture_ = true;
    }
    return {};
  }
  makeRaster(entry.own, sdl->surface());
  return entry.own.texture;
}

SdlTextureCache::PictureTexture SdlTextureCache::pictureAt(const std::shared_ptr<PictureData>& picture, int width,
                                                           int height) {
  auto* sdl = dynamic_cast<SdlPicture*>(picture.get());
  auto it = pictures_.find(picture.get());
  // picture() has to have been called for this picture first, since the entry is looked up here
  // and not made.
  if (!sdl || !sdl->isVector() || it == pictures_.end() || width <= 0 || height <= 0) return {};
  PictureEntry& entry = it->second;
  for (Resized& r : entry.resized) {
    // A size already made is answered before the tests below, so it never counts as a change of
    // size. A size that failed is found here too, with its null texture.
    if (r.width == width && r.height == height) {
      r.raster.lastDrawn = frame_;
      return r.raster.texture;
    }
  }
  // Another new size asked for in this frame or the last one means the
  // size is moving (a scale tween); a size asked for in two frames running
  // holds.
  const bool moving = entry.newSizeAt && *entry.newSizeAt + 1 >= frame_;
  // Say a first new size comes in frame 10: nothing was asked before, so it is made at once.
  // Another size in frame 11 is moving (10 + 1 >= 11) and not held, so it gets a null texture. The
  // same size again in frame 12 is held (11 + 1 == 12) and is made.
  const bool held = entry.askedWidth == width && entry.askedHeight == height && entry.askedAt + 1 == frame_;
  entry.newSizeAt = frame_;
  entry.askedWidth = width, entry.askedHeight = height, entry.askedAt = frame_;
  if (moving && !held) return {};
  Resized& made = entry.resized.emplace_back();
  made.width = width, made.height = height;
  SDL_Surface* pixels = sdl->rasterise(width, height);
  ++resizedRasters_;
  // A uniform scale keeps the picture's shape: 100 x 50 asked for at 200 x 200 comes out as 200 x
  // 100 and is refused. One pixel more is let through because sizes are rounded up.
  const bool fits = pixels && (pixels->w == width || pixels->w == width + 1) &&
                    (pixels->h == height || pixels->h == height + 1);
  if (!fits) {
    // Another shape than the picture's own: its own pixels are scaled.
    if (pixels) SDL_FreeSurface(pixels);
    // The empty entry is stamped too. With lastDrawn left at 0, endFrame would drop it once frame_
    // is past 120, and the next frame could rasterise the size again.
    made.raster.lastDrawn = frame_;
    return {};
  }
  if (!makeRaster(made.raster, pixels)) {
    // makeRaster has stored the pixels but no texture; they are freed here, and the stamp it sets
    // only on success is set by hand.
    release(made.raster, true);
    made.raster.lastDrawn = frame_;
  }
  return made.raster.texture;
}

SdlTextureCache::TextTexture SdlTextureCache::text(const TextDraw& run, Tint colour, const OutlinePixels* outline) {
  std::string key = textKey(run, colour, outline);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  TextEntry& entry = texts_[key];
  entry.lastUsed = frame_;
  TTF_Font* font = FontLibrary::shared().font(run.font);
  if (!font) return {};
  TextPixels pixels = renderTextPixels(font, run.text, colour, outline);
  if (!pixels.surface) return {};
  entry.pixels = pixels.surface;
  TextTexture& made = entry.texture;
  made.texture = SDL_CreateTextureFromSurface(renderer_, pixels.surface);
  if (!made.texture) return {};
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  made.width = pixels.surface->w;
  made.height = pixels.surface->h;
  made.padLeft = pixels.padLeft;
  made.padTop = pixels.padTop;
  entry.tints = std::make_unique<TintVariants>(pixels.surface);
  made.tints = entry.tints.get();
  return made;
}

SDL_Texture* SdlTextureCache::tinted(TintVariants* tints, Tint tint) {
  if (!bakeTints_ || !tints || tint.plain()) return nullptr;
  return tints->find(renderer_, tint, frame_);
}

void SdlTextureCache::endFrame(PictureEntry& entry) {
  if (entry.own.tints) entry.own.tints->endFrame(frame_);
  std::erase_if(entry.resized, [&](Resized& r) {
    // frame_ never lies behind lastDrawn, so the unsigned difference cannot wrap. A size last
    // drawn in frame 10 goes at the end of frame 131.
    if (frame_ - r.raster.lastDrawn > kResizedKeepFrames) {
      release(r.raster, true);
      return true;
    }
    if (r.raster.tints) r.raster.tints->endFrame(frame_);
    return false;
  });
}

void SdlTextureCache::endFrame() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.picture.expired()) {
      release(it->second);
      it = pictures_.erase(it);
    } else {
      endFrame(it->second);
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      release(it->second);
      it = texts_.erase(it);
    } else {
      if (it->second.tints) it->second.tints->endFrame(frame_);
      ++it;
    }
  }
  if (texts_.size() > kTextMost) {
    std::vector<uint64_t> uses;
    uses.reserve(texts_.size());
    for (const auto& [key, entry] : texts_) uses.push_back(entry.lastUsed);
    // With 403 texts the cut is at index 3 of the sorted uses, so at most the three oldest go.
    // Texts last drawn in the same frame as the one at the cut all stay, so the map can remain
    // above kTextMost; when all were drawn in this frame, none is dropped.
    auto cut = uses.begin() + static_cast<ptrdiff_t>(texts_.size() - kTextMost);
    std::nth_element(uses.begin(), cut, uses.end());
    const uint64_t keepFrom = *cut;
    for (auto it = texts_.begin(); it != texts_.end() && texts_.size() > kTextMost;) {
      if (it->second.lastUsed < keepFrom) {
        release(it->second);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Last, because the ages above count from the frame that has just ended.
  ++frame_;
}

}  // namespace engine
