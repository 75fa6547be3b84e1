#pragma once
// The rect transform of every GameObject, with the usual interface-layout
// meaning: anchors are fractions of the parent's rect, the pivot is a
// fraction of the object's own rect, the anchored position places the pivot
// relative to the anchor reference point, and the size is the size delta
// added to the anchors' span. Rotation is three Euler angles in degrees
// (applied Z, then X, then Y); the drawing is an orthographic projection, so
// a rotation about X or Y foreshortens (180 degrees about Y mirrors).
//
// Canvas space: the design canvas is 1280 x 720 with its origin at the
// bottom-left corner and y pointing up; root objects are laid out on it.
#include "engine/core/Math.h"

namespace engine {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  float positionZ = 0;
  Vec3 rotation{0, 0, 0};  // Euler angles in degrees
  Vec3 scale{1, 1, 1};

  // Sets anchors to stretch over the whole parent with no margin.
  void stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
};

// The 2x2 linear part of rotation and scale, projected onto the canvas plane.
Affine2 rotationScaleMatrix(const Vec3& eulerDegrees, const Vec3& scale);

}  // namespace engine
