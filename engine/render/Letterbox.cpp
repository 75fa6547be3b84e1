/*
 * Computes the scale and offset that place the canvas in an output, and converts points and
 * rectangles both ways, flipping y.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace engine {

Letterbox Letterbox::fit(Vec2 outputSize) {
  Letterbox box;
  box.outputSize = outputSize;
  if (outputSize.x <= 0 || outputSize.y <= 0) {
    // Marks an output without area; outputToCanvas() tests for it before dividing.
    box.scale = 0;
    return box;
  }
  // The smaller ratio makes both sides fit. An output of 1920 x 1200 gives min(1.5, 1.667) = 1.5,
  // a picture of 1920 x 1080 and an offset of (0, 60).
  box.scale = std::min(outputSize.x / kCanvasWidth, outputSize.y / kCanvasHeight);
  box.offset = {(outputSize.x - kCanvasWidth * box.scale) / 2, (outputSize.y - kCanvasHeight * box.scale) / 2};
  return box;
}

Vec2 Letterbox::canvasToOutput(Vec2 canvas) const {
  return {offset.x + canvas.x * scale, offset.y + (kCanvasHeight - canvas.y) * scale};
}

Vec2 Letterbox::outputToCanvas(Vec2 pixel) const {
  if (scale <= 0) return {};
  return {(pixel.x - offset.x) / scale, kCanvasHeight - (pixel.y - offset.y) / scale};
}

Rect Letterbox::canvasArea() const { return {offset.x, offset.y, kCanvasWidth * scale, kCanvasHeight * scale}; }

Rect Letterbox::toOutput(const Rect& canvas) const {
  // With y up on the canvas, the top edge lies at y + h.
  Vec2 topLeft = canvasToOutput({canvas.x, canvas.y + canvas.h});
  return {topLeft.x, topLeft.y, canvas.w * scale, canvas.h * scale};
}

}  // namespace engine
