// The walkthrough's pointer commands: tap, press, release and drag an object
// by its path. Each one aims at the object's centre in canvas space and goes
// through the normal hit testing, so a tap that a player could not make (an
// overlay in the way, the object off screen) fails and names what took the
// pointer instead.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace player {

namespace {

// Frames over which a drag moves from its start to its end.
constexpr int kDragFrames = 10;

std::string pointText(engine::Vec2 p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buffer;
}

engine::Vec2 centreOf(const engine::GameObject& object) {
  auto corners = object.worldCorners();
  engine::Vec2 sum;
  for (const engine::Vec2& c : corners) sum += c;
  return sum / 4.0f;
}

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

// Where to put the pointer for `path`, or why it cannot go there: the path
// names no object, the object is inactive or off the canvas, nothing takes
// the pointer there, or another object does.
struct Aim {
  engine::Vec2 point;
  std::string problem;
};

Aim aimAt(Walkthrough& w, const std::string& path) {
  engine::GameObject* target = w.find(path);
  if (!target) return {{}, "found no object at " + path};
  if (!target->activeInHierarchy()) return {{}, "found " + target->path() + " inactive"};
  engine::Vec2 point = centreOf(*target);
  if (!onCanvas(point)) return {point, "its centre " + pointText(point) + " is off the canvas"};
  engine::InputSystem& input = w.engine().input();
  if (!input.tapEnabled()) return {point, "taps are switched off (the tap switch is off)"};
  engine::GameObject* hit = input.hitTest(point);
  if (!hit) return {point, "nothing takes the pointer at " + pointText(point)};
  // The target itself, something drawn inside it, or an object whose
  // pointer handler is the target's (a label over its button) is fine.
  engine::GameObject* handler = input.handlerFor(hit);
  if (isSelfOrInside(hit, target) || (handler && handler == input.handlerFor(target))) {
    return {point, refusingButton(handler)};
  }
  std::string problem = "the pointer at " + pointText(point) + " was taken by " + hit->path();
  if (handler && handler != hit) problem += " (handled by " + handler->path() + ")";
  return {point, problem};
}

std::optional<float> parseDistance(std::string_view text) { return parseWalkNumber<float>(text); }

StepResult tap(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.problem.empty()) return StepResult::fail(aim.problem);
  w.engine().input().pointerDown(aim.point);
  w.stepFrames(1);
  w.engine().input().pointerUp(aim.point);
  w.stepFrames(1);
  return StepResult::pass();
}

StepResult press(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.problem.empty()) return StepResult::fail(aim.problem);
  w.engine().input().pointerDown(aim.point);
  w.stepFrames(1);
  return StepResult::pass();
}

StepResult release(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.problem.empty()) return StepResult::fail(aim.problem);
  w.engine().input().pointerUp(aim.point);
  w.stepFrames(1);
  return StepResult::pass();
}

StepResult drag(Walkthrough& w, const WalkCommand& c) {
  auto dx = parseDistance(c.arg(1));
  auto dy = parseDistance(c.arg(2));
  if (!dx || !dy) return StepResult::fail("DX and DY must be numbers of canvas units");
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.problem.empty()) return StepResult::fail(aim.problem);
  engine::InputSystem& input = w.engine().input();
  engine::Vec2 offset{*dx, *dy};
  input.pointerDown(aim.point);
  w.stepFrames(1);
  for (int i = 1; i <= kDragFrames; ++i) {
    input.pointerMove(aim.point + offset * (static_cast<float>(i) / kDragFrames));
    w.stepFrames(1);
  }
  input.pointerUp(aim.point + offset);
  w.stepFrames(1);
  return StepResult::pass();
}

}  // namespace

void addPointerCommands(Walkthrough& w) {
  w.addCommand("tap", tap, CommandInfo{1, 1, "tap PATH"});
  w.addCommand("press", press, CommandInfo{1, 1, "press PATH"});
  w.addCommand("release", release, CommandInfo{1, 1, "release PATH"});
  w.addCommand("drag", drag, CommandInfo{3, 3, "drag PATH DX DY"});
}

}  // namespace player
