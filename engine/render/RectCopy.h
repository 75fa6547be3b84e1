#pragma once
// Recognises a quadrilateral that is a rectangle of the output, possibly
// turned and mirrored, with a texture mapped onto it without shear, so that
// the renderer can hand it to SDL as one copy (SDL_RenderCopy or
// SDL_RenderCopyEx) instead of two triangles. A copy is the fast path of
// every SDL renderer; on the software renderer, two triangles that it does
// not recognise as a rectangle are rasterised one by one, many times
// slower, and shift the texture along their shared diagonal (a visible
// seam in large pictures).
#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct RectCopy {
  // Output pixels (y down) of the rectangle before it is turned; it turns
  // about its centre.
  Rect dst;
  // The part of the texture shown, in fractions 0..1 (v down).
  Rect src;
  // Degrees clockwise in the output; 0 for every axis-aligned rectangle
  // (mirrored ones use the flips instead of half turns).
  double angle = 0;
  bool flipHorizontal = false;
  bool flipVertical = false;
};

// The corners a, b, c, d in order around the quadrilateral (output
// pixels) with their texture coordinates; the edge a-b must run along the
// texture's u axis and a-d along its v axis, as in the two triangles
// (a, b, c), (a, c, d) of a picture's rectangle. Nothing when the corners
// are not such a rectangle (a sheared or degenerate one).
std::optional<RectCopy> fitRectCopy(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs);

// An axis-aligned rectangle's edges moved to the nearest whole pixels, so
// that neighbouring pictures meet without a gap or an overlap.
Rect snapToPixels(const Rect& r);

}  // namespace engine
