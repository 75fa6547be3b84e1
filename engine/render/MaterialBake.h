#pragma once
// How the renderer draws the engine's shaders (engine/ui/Material.h) with
// SDL, which has none: the part of a picture that an item shows is copied
// into a derived picture with the shader's effect worked into every pixel
// (grey; the soft mask's alpha ramp, worked out at each pixel's place on
// the canvas), and the item is drawn with the derived picture like any
// other. A plain rectangle becomes a white picture of its size first. Grey
// is the luminance of the picture times the item's colour, so the colour is
// worked into the derived picture and the item drawn white.
//
// A derived picture is kept while items ask for the same one (the same
// picture part, at the same place on the canvas, with the same shader
// values), so a still masked picture is baked once; it is dropped after a
// frame without use.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Material.h"

struct SDL_Surface;

namespace engine {

class PictureData;

// The alpha factor of the soft mask at a canvas point: 0 outside the
// rectangle, rising linearly across each border to 1 inside them.
float softMaskFactor(Vec2 canvas, Vec2 min, Vec2 max, const ShaderVector& softEdge);

// The soft-mask rectangle a material names; nothing without "_Min" and
// "_Max".
std::optional<Rect> softMaskRect(const Material& material);

class MaterialBakes {
 public:
  // The item to draw in place of `item`; nothing when its material changes
  // nothing (no material, the default one, a shader the engine does not
  // know, text) or the picture cannot be read.
  std::optional<DrawItem> apply(const DrawItem& item);
  // Drops the derived pictures no item asked for this frame.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    const PictureData* source = nullptr;
    std::array<int, 4> region{};         // the picture's pixels baked: x, y, w, h
    std::array<float, 6> uvToCanvas{};   // affine map, row-major
    std::array<float, 12> shader{};      // _Min, _Max, _SoftEdge
    std::array<float, 3> tint{1, 1, 1};  // grey: the colour, worked in first
    bool grey = false;
    bool softMask = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::weak_ptr<PictureData> source;
    std::shared_ptr<PictureData> baked;
    uint64_t lastUsed = 0;
  };

  // `source` null: a plain rectangle.
  std::shared_ptr<PictureData> bake(const Key& key, SDL_Surface* source);
  // The region's pixels, in grey when asked.
  static void copyPixels(const Key& key, SDL_Surface* source, SDL_Surface* out);
  // Fades the copied pixels of a `width` x `height` picture.
  static void applySoftMask(const Key& key, int width, int height, SDL_Surface* out);

  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
