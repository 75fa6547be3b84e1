#include "apps/player/PointerAim.h"

#include <cstdio>

#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace player {

namespace {

bool onCanvas(engine::Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= engine::kCanvasWidth && p.y <= engine::kCanvasHeight;
}

bool isSelfOrInside(engine::GameObject* candidate, engine::GameObject* object) {
  return candidate == object || candidate->isChildOf(object);
}

// A button that takes the pointer but does nothing with it is as good as
// blocked for a player.
std::string refusingButton(engine::GameObject* handler) {
  auto* button = handler ? handler->getComponent<engine::Button>() : nullptr;
  if (button && !button->isInteractable()) return "found the button " + handler->path() + " not interactable";
  return {};
}

}  // namespace

std::string pointText(engine::Vec2 p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buffer;
}

engine::Vec2 centreOf(const engine::GameObject& object) {
  engine::Vec2 sum;
  for (const engine::Vec2& c : object.worldCorners()) sum += c;
  return sum / 4.0f;
}

Aim aimAt(Walkthrough& w, engine::GameObject& target) {
  if (!target.activeInHierarchy()) return {{}, "found " + target.path() + " inactive"};
  engine::Vec2 point = centreOf(target);
  if (!onCanvas(point)) return {point, "the centre " + pointText(point) + " of " + target.path() + " is off the canvas"};
  engine::InputSystem& input = w.engine().input();
  if (!input.tapEnabled()) return {point, "taps are switched off (the tap switch is off)"};
  engine::GameObject* hit = input.hitTest(point);
  if (!hit) return {point, "nothing takes the pointer at " + pointText(point)};
  // The target itself, something drawn inside it, or an object whose
  // pointer handler is the target's (a label over its button) is fine.
  engine::GameObject* handler = input.handlerFor(hit);
  if (isSelfOrInside(hit, &target) || (handler && handler == input.handlerFor(&target))) {
    return {point, refusingButton(handler)};
  }
  std::string problem = "the pointer at " + pointText(point) + " was taken by " + hit->path();
  if (handler && handler != hit) problem += " (handled by " + handler->path() + ")";
  return {point, problem};
}

void tapAt(Walkthrough& w, engine::Vec2 point) {
  w.engine().input().pointerDown(point);
  w.stepFrames(1);
  w.engine().input().pointerUp(point);
  w.stepFrames(1);
}

}  // namespace player
