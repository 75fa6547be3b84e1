/*
 * Replaces the grey and soft mask effects of a material by a picture with the effects already in
 * its pixels. apply() decides whether an item qualifies, describes the wanted result in a key and
 * looks that up among the cached entries. On a miss bake() copies the used part of the picture,
 * greys it and fades its alpha. The returned item has no material and coordinates that fit the
 * smaller picture. endFrame() advances the frame counter that decides which entries stay.
 */
#include "engine/render/MaterialBake.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlPictureDecoder.h"

namespace engine {

namespace {

// The largest side of the white picture a plain rectangle becomes.
constexpr int kPlainMaxSide = 2048;

// The fall of one axis: 0 outside lo..hi, rising across the borders of
// widths `inLo` and `inHi` to 1 between them.
float axisFactor(float p, float lo, float hi, float inLo, float inHi) {
  // With lo 100, hi 200 and inLo 20, p = 105 gives 5 / 20 = 0.25. A border of width 0 is skipped,
  // which leaves a hard edge and avoids a division by zero. Where the borders overlap, the smaller
  // factor wins.
  if (p < lo || p > hi) return 0;
  float f = 1;
  if (inLo > 0) f = std::min(f, (p - lo) / inLo);
  if (inHi > 0) f = std::min(f, (hi - p) / inHi);
  return std::clamp(f, 0.0f, 1.0f);
}

// The affine map from picture coordinates (0..1, v down) to the canvas
// that the item's triangles follow; nothing when no triangle spans an area
// of the picture.
std::optional<Affine2> uvToCanvas(const std::vector<DrawVertex>& triangles) {
  // The first triangle with an area in the picture decides the map for the whole item. Its two
  // edges give two equations per canvas axis, solved with the determinant. Corners (0,0), (1,0),
  // (0,1) at canvas (10,110), (210,110), (10,10) give a = 200, d = -100, b = c = 0 and a shift of
  // (10, 110).
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const DrawVertex& v0 = triangles[i];
    const Vec2 du1 = triangles[i + 1].uv - v0.uv, du2 = triangles[i + 2].uv - v0.uv;
    const Vec2 dp1 = triangles[i + 1].position - v0.position, dp2 = triangles[i + 2].position - v0.position;
    const float det = du1.x * du2.y - du2.x * du1.y;
    // Near zero the edges are parallel or empty in the picture, and dividing would give a
    // meaningless map.
    if (std::fabs(det) < 1e-9f) continue;
    Affine2 m;
    m.a = (dp1.x * du2.y - dp2.x * du1.y) / det;
    m.b = (dp2.x * du1.x - dp1.x * du2.x) / det;
    m.c = (dp1.y * du2.y - dp2.y * du1.y) / det;
    m.d = (dp2.y * du1.x - dp1.y * du2.x) / det;
    const Vec2 moved = m.applyVector(v0.uv);
    m.tx = v0.position.x - moved.x;
    m.ty = v0.position.y - moved.y;
    return m;
  }
  return std::nullopt;
}

// The pixels of a w x h picture that the triangles' coordinates reach.
std::array<int, 4> regionOf(const std::vector<DrawVertex>& triangles, int w, int h) {
  // Starts inverted so that the first vertex within 0..1 sets both ends. Borders are rounded
  // outwards: in a picture 100 wide, 0.255 to 0.5 becomes pixels 25 to 50. The ends are clamped to
  // the picture, and x1 and y1 never fall below x0 and y0, so a size can be 0 but not negative.
  float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (const DrawVertex& v : triangles) {
    u0 = std::min(u0, v.uv.x), v0 = std::min(v0, v.uv.y);
    u1 = std::max(u1, v.uv.x), v1 = std::max(v1, v.uv.y);
  }
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const int x0 = std::clamp(static_cast<int>(std::floor(u0 * fw)), 0, w);
  const int y0 = std::clamp(static_cast<int>(std::floor(v0 * fh)), 0, h);
  const int x1 = std::clamp(static_cast<int>(std::ceil(u1 * fw)), x0, w);
  const int y1 = std::clamp(static_cast<int>(std::ceil(v1 * fh)), y0, h);
  return {x0, y0, x1 - x0, y1 - y0};
}

int plainSide(float canvasLength) {
  return std::clamp(static_cast<int>(std::lround(canvasLength)), 1, kPlainMaxSide);
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

// The edge widths come in the order low x, low y, high x, high y. The two axis factors multiply,
// so a corner fades faster than a side: 0.5 on both axes gives 0.25.
float softMaskFactor(Vec2 canvas, Vec2 min, Vec2 max, const ShaderVector& softEdge) {
  return axisFactor(canvas.x, min.x, max.x, softEdge[0], softEdge[2]) *
         axisFactor(canvas.y, min.y, max.y, softEdge[1], softEdge[3]);
}

std::optional<Rect> softMaskRect(const Material& material) {
  const std::optional<ShaderVector> min = material.vector(shaders::kMin), max = material.vector(shaders::kMax);
  if (!min || !max) return std::nullopt;
  return Rect{(*min)[0], (*min)[1], (*max)[0] - (*min)[0], (*max)[1] - (*min)[1]};
}

// Returns a changed copy of the item, or nothing when it has no effect to bake or its pixels or
// map cannot be had. The item passed in is left as it is.
std::optional<DrawItem> MaterialBakes::apply(const DrawItem& item) {
  if (!item.material || item.text || item.triangles.size() < 3) return std::nullopt;
  std::optional<ShaderEffect> effect = shaderEffect(item.material->shaderName());
  if (!effect) return std::nullopt;
  const std::optional<Rect> mask = effect->softMask ? softMaskRect(*item.material) : std::nullopt;
  // A soft mask without both of its bounds is dropped, and an item with no other effect then needs
  // no baking.
  effect->softMask = mask.has_value();
  if (!effect->grey && !effect->softMask) return std::nullopt;
  const std::optional<Affine2> map = uvToCanvas(item.triangles);
  if (!map) return std::nullopt;

  SDL_Surface* source = nullptr;
  int width = 0, height = 0;
  if (item.picture) {
    // Baking needs pixels in main memory, which only this kind of picture offers here.
    auto* sdl = dynamic_cast<SdlPicture*>(item.picture.get());
    if (!sdl || !sdl->surface()) return std::nullopt;
    source = sdl->surface();
    width = source->w;
    height = source->h;
  } else {
    // The columns (a, c) and (b, d) of the map are the canvas lengths of the picture's two axes,
    // so a plain rectangle gets about one pixel per canvas unit, also when it is turned.
    width = plainSide(Vec2{map->a, map->c}.length());
    height = plainSide(Vec2{map->b, map->d}.length());
  }

  // bake() sees only this key and the source pixels, so whatever changes the result must be in the
  // key. An item that moves has another map and therefore gets its own entry.
  Key key;
  key.source = item.picture.get();
  key.region = item.picture ? regionOf(item.triangles, width, height) : std::array<int, 4>{0, 0, width, height};
  if (key.region[2] <= 0 || key.region[3] <= 0) return std::nullopt;
  key.uvToCanvas = {map->a, map->b, map->tx, map->c, map->d, map->ty};
  key.grey = effect->grey;
  // Grey is computed from the tinted colour, so the tint has to go into the pixels. The first
  // vertex's colour stands for the whole item. Without grey the tint stays out of the key and the
  // vertex colours keep doing the tinting.
  if (key.grey) {
    const Color& c = item.triangles.front().color;
    key.tint = {c.r, c.g, c.b};
  }
  key.softMask = effect->softMask;
  if (effect->softMask) {
    // Packs the three vectors one after another: bounds at 0 and 4, edge widths at 8.
    // applySoftMask() reads them back at these positions.
    size_t k = 0;
    for (std::string_view name : {shaders::kMin, shaders::kMax, shaders::kSoftEdge}) {
      const ShaderVector v = item.material->vector(name).value_or(ShaderVector{});
      for (float f : v) key.shader[k++] = f;
    }
  }

  auto it = entries_.find(key);
  // The entry refers to its source weakly, so the cache does not keep the picture alive. An
  // expired source locks to null, which cannot equal the item's picture.
  if (it != entries_.end() && item.picture && it->second.source.lock() != item.picture) {
    entries_.erase(it);  // the address belongs to a newer picture
    it = entries_.end();
  }
  if (it == entries_.end()) {
    std::shared_ptr<PictureData> baked = bake(key, source);
    if (!baked) return std::nullopt;
    it = entries_.emplace(key, Entry{item.picture, std::move(baked), frame_}).first;
  }
  it->second.lastUsed = frame_;

  DrawItem out = item;
  out.picture = it->second.baked;
  // The effects are in the pixels now; keeping the material would ask for them a second time.
  out.material = nullptr;
  if (key.grey) {
    // The tint is already baked in, so only the alpha of the vertices is kept.
    for (DrawVertex& v : out.triangles) v.color = Color(1, 1, 1, v.color.a);
  }
  const auto fw = static_cast<float>(width), fh = static_cast<float>(height);
  const auto [x0, y0, rw, rh] = key.region;
  // Moves the coordinates from the whole picture to the baked region. With width 100 and a region
  // starting at 25 and 25 wide, 0.5 becomes (50 - 25) / 25 = 1.
  for (DrawVertex& v : out.triangles) {
    v.uv = {(v.uv.x * fw - static_cast<float>(x0)) / static_cast<float>(rw),
            (v.uv.y * fh - static_cast<float>(y0)) / static_cast<float>(rh)};
  }
  // Nothing shows outside the mask; clipping there spares the renderer
  // the transparent part.
  if (mask) out.clip = out.clip ? intersect(*out.clip, *mask) : *mask;
  return out;
}

// Makes the picture a key describes, or null when a surface cannot be made. A null source means a
// plain rectangle. The source surface is only read; a converted copy is freed here on each path.
std::shared_ptr<PictureData> MaterialBakes::bake(const Key& key, SDL_Surface* source) {
  SDL_Surface* converted = nullptr;
  // The pixel loops address bytes as red, green, blue, alpha, an order RGBA32 guarantees on any
  // machine.
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return nullptr;
    source = converted;
  }
  const auto [x0, y0, rw, rh] = key.region;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) {
    Log::warning("render", std::string("a masked picture could not be made: ") + SDL_GetError());
    if (converted) SDL_FreeSurface(converted);
    return nullptr;
  }
  copyPixels(key, source, out);
  // Takes the size of the whole picture, not of the region, because the map to the canvas starts
  // from whole-picture coordinates.
  if (key.softMask) applySoftMask(key, source ? source->w : rw, source ? source->h : rh, out);
  if (converted) SDL_FreeSurface(converted);
  return std::make_shared<SdlPicture>(out);
}

// Works row by row, since the pitch of a surface can be larger than its pixels need and can differ
// between the two.
void MaterialBakes::copyPixels(const Key& key, SDL_Surface* source, SDL_Surface* out) {
  const auto [x0, y0, rw, rh] = key.region;
  const auto rowBytes = static_cast<size_t>(rw) * 4;
  for (int j = 0; j < rh; ++j) {
    auto* row = static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(j) * out->pitch;
    if (!source) {
      std::fill(row, row + rowBytes, uint8_t{255});  // a plain rectangle: white
    } else {
      const auto* from = static_cast<const uint8_t*>(source->pixels) + static_cast<ptrdiff_t>(y0 + j) * source->pitch +
                         static_cast<ptrdiff_t>(x0) * 4;
      std::copy(from, from + rowBytes, row);
    }
    if (!key.grey) continue;
    for (uint8_t* q = row; q < row + rowBytes; q += 4) {
      // Weighted brightness of the tinted pixel; alpha is not touched. Pixel (200, 100, 50) with
      // tint (1, 0.5, 0) gives 59.8 + 29.35 + 0, rounded to 89.
      q[0] = q[1] = q[2] = toByte(0.299f * key.tint[0] * q[0] + 0.587f * key.tint[1] * q[1] + 0.114f * key.tint[2] * q[2]);
    }
  }
}

// Multiplies the alpha of each pixel by the mask's factor at the place where that pixel lands on
// the canvas. Colours stay unchanged.
void MaterialBakes::applySoftMask(const Key& key, int width, int height, SDL_Surface* out) {
  const auto [x0, y0, rw, rh] = key.region;
  const auto [a, b, tx, c, d, ty] = key.uvToCanvas;
  const Vec2 min{key.shader[0], key.shader[1]}, max{key.shader[4], key.shader[5]};
  const ShaderVector edge{key.shader[8], key.shader[9], key.shader[10], key.shader[11]};
  // Samples at pixel centres, hence the half: the first column of a region starting at 25 in a
  // picture 100 wide lies at 0.255.
  auto u = [&, x0 = x0](int i) { return (static_cast<float>(x0 + i) + 0.5f) / static_cast<float>(width); };
  auto v = [&, y0 = y0](int j) { return (static_cast<float>(y0 + j) + 0.5f) / static_cast<float>(height); };
  auto pixel = [&](int i, int j) {
    return static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(j) * out->pitch + static_cast<ptrdiff_t>(i) * 4;
  };
  auto fade = [](uint8_t* p, float factor) { p[3] = toByte(static_cast<float>(p[3]) * factor); };

  // A picture that is not turned off the canvas axes (straight, mirrored or
  // turned a quarter) has each canvas axis follow one picture axis: the
  // factor splits into one per column and one per row, and only the
  // pixels of the borders and outside need touching.
  const bool straight = b == 0 && c == 0, quarter = a == 0 && d == 0;
  if (!straight && !quarter) {
    for (int j = 0; j < rh; ++j) {
      for (int i = 0; i < rw; ++i) {
        const Vec2 at{a * u(i) + b * v(j) + tx, c * u(i) + d * v(j) + ty};
        fade(pixel(i, j), softMaskFactor(at, min, max, edge));
      }
    }
    return;
  }
  auto xFactor = [&](float x) { return axisFactor(x, min.x, max.x, edge[0], edge[2]); };
  auto yFactor = [&](float y) { return axisFactor(y, min.y, max.y, edge[1], edge[3]); };
  std::vector<float> columns(static_cast<size_t>(rw));
  std::vector<int> partial;  // the columns not wholly inside
  for (int i = 0; i < rw; ++i) {
    // In a quarter turn a and d are 0, so the columns run along canvas y and the rows along canvas
    // x; the two factor functions swap places.
    const float f = straight ? xFactor(a * u(i) + tx) : yFactor(c * u(i) + ty);
    columns[static_cast<size_t>(i)] = f;
    if (f < 1) partial.push_back(i);
  }
  for (int j = 0; j < rh; ++j) {
    const float rowFactor = straight ? yFactor(d * v(j) + ty) : xFactor(b * v(j) + tx);
    // In a row wholly inside, columns with factor 1 would keep their alpha, so only the partial
    // ones are visited. Any other row changes every pixel.
    if (rowFactor >= 1) {
      for (int i : partial) fade(pixel(i, j), columns[static_cast<size_t>(i)]);
    } else {
      for (int i = 0; i < rw; ++i) fade(pixel(i, j), rowFactor * columns[static_cast<size_t>(i)]);
    }
  }
}

// Belongs after the last apply() of a frame. An entry used in frame 5 survives the call that moves
// the counter to 6 (5 + 1 < 6 is false) and, if frame 6 does not use it, is dropped by the next (5
// + 1 < 7).
void MaterialBakes::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
}

}  // namespace engine
