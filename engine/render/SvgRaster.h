#pragma once
// Rasterising an SVG picture with SDL_image into an RGBA32 surface. A
// full-screen view takes SDL_image some 30 ms on one core, most of a
// title's first frame; a large picture is therefore rasterised in
// horizontal bands on several threads, each band being the same picture
// seen through a window of its rows (the root element's viewBox narrowed
// to them), and the bands are put together. Small pictures, and pictures
// whose root element gives no plain width, height and viewBox, are
// rasterised in one piece.
#include <cstdint>
#include <span>

struct SDL_Surface;

namespace engine {

// The picture at width x height pixels (scaled uniformly to fit, as
// IMG_LoadSizedSVG_RW does), or at its own size when both are 0; null on
// failure (IMG_GetError says why).
SDL_Surface* rasteriseSvg(std::span<const uint8_t> svg, int width = 0, int height = 0);

// How many bands rasteriseSvg cuts the picture into (1: one piece).
int svgBands(std::span<const uint8_t> svg, int width = 0, int height = 0);

// Rasterised in one piece, always (tests compare the two).
SDL_Surface* rasteriseSvgWhole(std::span<const uint8_t> svg, int width = 0, int height = 0);

}  // namespace engine
