#pragma once
// The draw order of the canvas: the roots of every scene in
// Engine::rootsInDrawOrder(), each subtree in pre-order (an object before
// its children, children in sibling order), active objects only. Drawing
// and hit testing both walk this order: the last drawn is the top-most.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;

struct DrawnGraphic {
  Graphic* graphic = nullptr;
  float groupAlpha = 1;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
};

// Every enabled Graphic of an active object, in draw order.
std::vector<DrawnGraphic> graphicsInDrawOrder(const Engine& engine);

// What the frame draws (the renderer's input).
DrawList collectDrawList(const Engine& engine);

// The canvas-aligned bounds of an object's rectangle.
Rect canvasBounds(const GameObject& object);

}  // namespace engine
