// The walkthrough's pointer commands: tap, press, release and drag an object
// by its path. Each one aims at the object's centre in canvas space and goes
// through the normal hit testing, so a tap that a player could not make (an
// overlay in the way, the object off screen) fails and names what took the
// pointer instead.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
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

Aim aimAt(Walkthrough& w, const std::string& path) {
  engine::GameObject* target = w.find(path);
  if (!target) return Aim::notFound("found no object at " + path);
  return player::aimAt(w, *target);
}

std::optional<float> parseDistance(std::string_view text) { return parseWalkNumber<float>(text); }

StepResult tap(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  return StepResult::pass();
}

StepResult press(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  w.engine().input().pointerDown(aim.point);
  w.stepFrames(1);
  return StepResult::pass();
}

StepResult release(Walkthrough& w, const WalkCommand& c) {
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  w.engine().input().pointerUp(aim.point);
  w.stepFrames(1);
  return StepResult::pass();
}

StepResult drag(Walkthrough& w, const WalkCommand& c) {
  auto dx = parseDistance(c.arg(1));
  auto dy = parseDistance(c.arg(2));
  if (!dx || !dy) return StepResult::fail("DX and DY must be numbers of canvas units");
  Aim aim = aimAt(w, c.arg(0));
  if (!aim.reaches()) return StepResult::fail(aim.problem());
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
  w.addCommand("tap", tap, takes(1, "tap PATH"));
  w.addCommand("press", press, takes(1, "press PATH"));
  w.addCommand("release", release, takes(1, "release PATH"));
  w.addCommand("drag", drag, takes(3, "drag PATH DX DY"));
}

}  // namespace player
