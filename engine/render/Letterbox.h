#pragma once
// Fitting the 1280 x 720 design canvas into an output of any size: the
// canvas is scaled uniformly to fit and centred, with bars on the sides or
// at the top and bottom. Output pixels have their origin at the top-left
// with y down; the canvas has its origin at the bottom-left with y up.
#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
  Vec2 outputSize{1280, 720};
  float scale = 1;
  Vec2 offset;  // output pixel of the canvas's top-left corner

  static Letterbox fit(Vec2 outputSize);

  Vec2 canvasToOutput(Vec2 canvas) const;
  Vec2 outputToCanvas(Vec2 pixel) const;
  // The canvas's area in output pixels.
  Rect canvasArea() const;
  // A canvas rectangle in output pixels (x, y: its top-left).
  Rect toOutput(const Rect& canvas) const;
};

}  // namespace engine
