#pragma once
// Copies of one texture with a colour modulation baked into their pixels.
// SDL's software renderer blends a tinted or faded copy several times
// slower than a plain one (its fast blitters handle no modulation). A
// modulation asked for in two frames running (a label's colour, a picture
// held at a partial alpha) is baked once into a copy of the texture, which
// is then drawn plain; one that changes every frame (a fade, a colour
// tween) stays a modulation of the original. A copy not drawn in a frame is
// let go, so only what is on screen is kept twice.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Tint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Tint&) const = default;
  bool plain() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// A new surface of the same 32-bit format as `pixels` with each channel
// multiplied by the tint's (as SDL's blitters modulate: c * m / 255,
// rounded down); null when the format has no 8-bit channels.
SDL_Surface* bakeTint(const SDL_Surface* pixels, Tint tint);

class TintVariants {
 public:
  // `pixels` are the original texture's and outlive this.
  explicit TintVariants(const SDL_Surface* pixels) : pixels_(pixels) {}
  ~TintVariants();
  TintVariants(TintVariants&& other) noexcept;
  TintVariants& operator=(TintVariants&&) = delete;
  TintVariants(const TintVariants&) = delete;
  TintVariants& operator=(const TintVariants&) = delete;

  // The baked copy for `tint` in `frame`, or null when the original is to
  // be drawn with the modulation this time.
  SDL_Texture* find(SDL_Renderer* renderer, Tint tint, uint64_t frame);
  // Lets go of the copies not drawn in `frame`, which has ended.
  void endFrame(uint64_t frame);
  size_t size() const { return variants_.size(); }

 private:
  struct Variant {
    Tint tint;
    SDL_Texture* texture = nullptr;
    uint64_t lastDrawn = 0;
  };
  struct Asked {
    Tint tint;
    uint64_t frame = 0;
  };

  const SDL_Surface* pixels_;
  std::vector<Variant> variants_;
  std::vector<Asked> asked_;
};

}  // namespace engine
