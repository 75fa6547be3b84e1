/*
 * Bakes tints into copies of one texture and decides when a copy is worth having. A tint waits in
 * asked_ until find sees it in two consecutive frames, then moves to variants_. Both lists are
 * stamped with the frame number, and endFrame drops the entries that lack the number of the frame
 * just ended, so frame numbers must rise by one.
 */
#include "engine/render/TintVariants.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

SDL_Surface* bakeTint(const SDL_Surface* pixels, Tint tint) {
  const SDL_PixelFormat* f = pixels->format;
  // A loss of 0 means that a channel keeps all 8 bits, which the 0xff masks below rely on.
  if (f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss || f->Aloss || !f->Amask) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pixels->w, pixels->h, 32, f->format);
  if (!out) return nullptr;
  auto scale = [](uint32_t p, uint8_t shift, uint8_t m) { return ((((p >> shift) & 0xffu) * m) / 255u) << shift; };
  for (int y = 0; y < pixels->h; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      const uint32_t p = from[x];
      to[x] = scale(p, f->Rshift, tint.r) | scale(p, f->Gshift, tint.g) | scale(p, f->Bshift, tint.b) |
              scale(p, f->Ashift, tint.a);
    }
  }
  return out;
}

TintVariants::~TintVariants() {
  for (const Variant& v : variants_) {
    if (v.texture) SDL_DestroyTexture(v.texture);
  }
}

// The source is left with empty lists, so its destructor cannot destroy textures that now belong
// here.
TintVariants::TintVariants(TintVariants&& other) noexcept
    : pixels_(other.pixels_), variants_(std::exchange(other.variants_, {})), asked_(std::exchange(other.asked_, {})) {}

SDL_Texture* TintVariants::find(SDL_Renderer* renderer, Tint tint, uint64_t frame) {
  for (Variant& v : variants_) {
    if (v.tint == tint) {
      v.lastDrawn = frame;
      return v.texture;
    }
  }
  auto asked = std::find_if(asked_.begin(), asked_.end(), [&](const Asked& a) { return a.tint == tint; });
  if (asked == asked_.end()) {
    asked_.push_back({tint, frame});
    return nullptr;
  }
  // Asked in frame 7 and again in 8 is steady; a second request within frame 7 is not, as 7 + 1
  // differs from 7.
  const bool steady = asked->frame + 1 == frame;
  asked->frame = frame;
  if (!steady || !pixels_) return nullptr;
  SDL_Surface* baked = bakeTint(pixels_, tint);
  if (!baked) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, baked);
  SDL_FreeSurface(baked);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  asked_.erase(asked);
  variants_.push_back({tint, texture, frame});
  return texture;
}

void TintVariants::endFrame(uint64_t frame) {
  // The predicate runs once per element, so each dropped texture is destroyed once.
  std::erase_if(variants_, [&](const Variant& v) {
    if (v.lastDrawn == frame) return false;
    if (v.texture) SDL_DestroyTexture(v.texture);
    return true;
  });
  std::erase_if(asked_, [&](const Asked& a) { return a.frame != frame; });
}

}  // namespace engine
