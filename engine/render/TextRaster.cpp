/*
 * Renders a run of text through SDL_ttf and returns it as an RGBA surface. Without an outline the
 * glyphs are rendered directly in the text colour. With one they are rendered in white and only
 * their alpha is used, as a mask that is blended onto a float canvas once per shift and once more
 * for the text. The canvas holds premultiplied colour, which is divided back to straight alpha as
 * it is written out.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SurfaceFormat.h"

namespace engine {

namespace {

// Premultiplied colour, 0..1.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// Blends `coverage` (the alpha of the rendered glyphs) in one colour over
// `canvas` at (x0, y0), as SDL blends a copy onto the screen.
void blendOver(std::vector<Premultiplied>& canvas, int canvasWidth, const SDL_Surface* coverage, int x0, int y0,
               Tint colour) {
  const SDL_PixelFormat* f = coverage->format;
  const float r = colour.r / 255.0f, g = colour.g / 255.0f, b = colour.b / 255.0f, alpha = colour.a / 255.0f;
  for (int y = 0; y < coverage->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(coverage->pixels) + y * coverage->pitch);
    Premultiplied* to = canvas.data() + static_cast<ptrdiff_t>(y + y0) * canvasWidth + x0;
    for (int x = 0; x < coverage->w; ++x) {
      const float a = static_cast<float>((row[x] >> f->Ashift) & 0xffu) / 255.0f * alpha;
      if (a <= 0) continue;
      Premultiplied& p = to[x];
      const float keep = 1 - a;
      // Source over destination in premultiplied form: half coverage over an opaque pixel gives
      // alpha 0.5 + 1 * 0.5 = 1.
      p = {r * a + p.r * keep, g * a + p.g * keep, b * a + p.b * keep, a + p.a * keep};
    }
  }
}

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

TextPixels outlined(SDL_Surface* coverage, Tint colour, const OutlinePixels& outline) {
  // Padding starts at 0 and grows only on the sides the shifts reach: shifts from -2 to 2 in x
  // give left = right = 2. Hence left + dx and up + dy below are never negative, and blendOver can
  // go without bounds checks.
  int left = 0, right = 0, up = 0, down = 0;
  for (const auto& [dx, dy] : outline.shifts) {
    left = std::max(left, -dx), right = std::max(right, dx);
    up = std::max(up, -dy), down = std::max(down, dy);
  }
  const int w = coverage->w + left + right, h = coverage->h + up + down;
  std::vector<Premultiplied> canvas(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (const auto& [dx, dy] : outline.shifts) blendOver(canvas, w, coverage, left + dx, up + dy, outline.colour);
  blendOver(canvas, w, coverage, left, up, {colour.r, colour.g, colour.b, 255});

  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return {};
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < w; ++x) {
      const Premultiplied& p = canvas[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      uint8_t* px = row + x * 4;
      // An untouched pixel has no colour to recover, and dividing by its alpha would divide by
      // zero.
      if (p.a <= 0) {
        px[0] = px[1] = px[2] = px[3] = 0;
        continue;
      }
      px[0] = byte(p.r / p.a), px[1] = byte(p.g / p.a), px[2] = byte(p.b / p.a), px[3] = byte(p.a);
    }
  }
  return {out, left, up};
}

}  // namespace

TextPixels renderTextPixels(_TTF_Font* font, const std::string& text, Tint colour, const OutlinePixels* outline) {
  if (!outline) {
    const SDL_Color fg{colour.r, colour.g, colour.b, 255};
    return {toRgba(TTF_RenderUTF8_Blended(font, text.c_str(), fg)), 0, 0};
  }
  SDL_Surface* coverage = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!coverage) return {};
  TextPixels pixels = outlined(coverage, colour, *outline);
  // The mask is only read by outlined, so it is freed here whether or not a surface came back.
  SDL_FreeSurface(coverage);
  return pixels;
}

}  // namespace engine
