#pragma once
// What a frame draws, independent of the render backend: Graphics append
// triangles (plain or textured with a picture) and text runs in canvas
// space; the SDL renderer consumes the list, and tests read it to check
// what would be drawn without a window.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class GameObject;
class Material;
class PictureData;

struct DrawVertex {
  Vec2 position;  // canvas space
  Vec2 uv;        // 0..1 of the picture, v down from its top
  Color color;
};

// A text's outline: the run drawn eight more times under itself in this
// colour, shifted around it in a circle (the four axes and the four
// diagonals, each diagonal shortened to lie on the same ellipse) by
// `distance` canvas units on each axis, after the label's matrix.
struct TextOutline {
  Color color;  // its own alpha; the run's alpha fades it too
  Vec2 distance;

  // The eight shifts in canvas units (y up).
  std::array<Vec2, 8> shifts() const {
    constexpr float kDiagonal = 0.70710678f;
    constexpr std::array<Vec2, 8> kDirections{{{1, 0},
                                               {-1, 0},
                                               {0, 1},
                                               {0, -1},
                                               {kDiagonal, kDiagonal},
                                               {-kDiagonal, kDiagonal},
                                               {kDiagonal, -kDiagonal},
                                               {-kDiagonal, -kDiagonal}}};
    std::array<Vec2, 8> out{};
    for (size_t k = 0; k < out.size(); ++k) out[k] = {kDirections[k].x * distance.x, kDirections[k].y * distance.y};
    return out;
  }
};

// One line's run of text of one style. The renderer draws the run's
// pixels with their top-left corner at `topLeft` (local space of the
// label, y up) and maps them to the canvas with `toCanvas`. The run and
// its outline are one picture: the run's alpha fades them together.
struct TextDraw {
  std::string text;  // UTF-8
  FontStyle font;
  Color color;
  Affine2 toCanvas;
  Vec2 topLeft;
  float width = 0;
  float height = 0;
  std::optional<TextOutline> outline;
};

struct DrawItem {
  const GameObject* source = nullptr;  // valid while the frame is drawn
  std::shared_ptr<PictureData> picture;  // null: plain colour
  // Three vertices per triangle. Two triangles (a, b, c), (a, c, d) of one
  // colour are the quadrilateral a b c d, with the picture's u along a-b
  // and v along a-d: the renderer draws it as one rectangle when it is one.
  std::vector<DrawVertex> triangles;
  std::optional<TextDraw> text;
  std::optional<Rect> clip;  // canvas rectangle outside which nothing shows
  std::shared_ptr<const Material> material;  // null: the default, drawn as it is
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine
