/*
 * Works out whether a press at an object's centre would get to that object, and sends such
 * presses. aimAt makes its checks in a fixed order and the first to fail decides the AimBlock, so
 * an object both inactive and off the canvas is reported as inactive. An Aim holds paths as text
 * beside its references, which lets problem() build its sentence without touching the objects.
 * tapAt checks nothing itself: callers aim first and pass on the point of an aim that reaches.
 */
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

// The edges count as on the canvas. A NaN coordinate fails the comparisons and so counts as off
// it.
bool onCanvas(engine::Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= engine::kCanvasWidth && p.y <= engine::kCanvasHeight;
}

// Also builds the successful result, with AimBlock::None.
Aim blocked(engine::Vec2 point, AimBlock block, const engine::GameObject& target) {
  Aim aim;
  aim.point = point;
  aim.block = block;
  aim.targetPath = target.path();
  return aim;
}

void setBlocker(Aim& aim, engine::GameObject* blocker, engine::GameObject* handler) {
  aim.blocker = blocker;
  aim.blockerPath = blocker ? blocker->path() : "";
  // The handler is recorded only when it differs from the object hit; otherwise its path stays
  // empty and problem() leaves out the "handled by" part.
  if (handler && handler != blocker) {
    aim.blockerHandler = handler;
    aim.blockerHandlerPath = handler->path();
  }
}

}  // namespace

bool isSelfOrInside(const engine::GameObject* object, const engine::GameObject* root) {
  return object && root && (object == root || object->isChildOf(root));
}

std::string pointText(engine::Vec2 p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buffer;
}

// Averages the corners, so the result does not depend on the pivot. Corners (0,0), (0,40),
// (100,40) and (100,0) sum to (200,80) and give (50,20).
engine::Vec2 centreOf(const engine::GameObject& object) {
  engine::Vec2 sum;
  for (const engine::Vec2& c : object.worldCorners()) sum += c;
  return sum / 4.0f;
}

Aim Aim::notFound(std::string what) {
  Aim aim;
  aim.block = AimBlock::NoTarget;
  aim.missing = std::move(what);
  return aim;
}

std::string Aim::problem() const {
  switch (block) {
    case AimBlock::None: return "";
    case AimBlock::NoTarget: return missing;
    case AimBlock::Inactive: return "found " + targetPath + " inactive";
    case AimBlock::OffCanvas: return "the centre " + pointText(point) + " of " + targetPath + " is off the canvas";
    case AimBlock::TapsOff: return "taps are switched off (the tap switch is off)";
    case AimBlock::NothingHit: return "nothing takes the pointer at " + pointText(point);
    case AimBlock::Covered: {
      std::string text = "the pointer at " + pointText(point) + " was taken by " + blockerPath;
      if (!blockerHandlerPath.empty()) text += " (handled by " + blockerHandlerPath + ")";
      return text;
    }
    case AimBlock::NotInteractable: return "found the button " + blockerPath + " not interactable";
  }
  // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
  // new AimBlock is not handled above.
  return "";
}

Aim aimAt(Walkthrough& w, engine::GameObject& target) { return aimAt(w.engine(), target); }

Aim aimAt(engine::Engine& engine, engine::GameObject& target) {
  // No centre is computed for an inactive target, so the point stays at its default.
  if (!target.activeInHierarchy()) return blocked({}, AimBlock::Inactive, target);
  engine::Vec2 point = centreOf(target);
  if (!onCanvas(point)) return blocked(point, AimBlock::OffCanvas, target);
  engine::InputSystem& input = engine.input();
  if (!input.tapEnabled()) return blocked(point, AimBlock::TapsOff, target);
  engine::GameObject* hit = input.hitTest(point);
  if (!hit) return blocked(point, AimBlock::NothingHit, target);
  // The target itself, something drawn inside it, or an object whose
  // pointer handler is the target's (a label over its button) is fine.
  engine::GameObject* handler = input.handlerFor(hit);
  // The null test matters: without it, two unrelated objects that both lack a handler would
  // compare equal and the aim would wrongly reach.
  if (isSelfOrInside(hit, &target) || (handler && handler == input.handlerFor(&target))) {
    // A button that takes the pointer but does nothing with it is as good
    // as blocked for a player.
    auto* button = handler ? handler->getComponent<engine::Button>() : nullptr;
    // A handler without a Button passes, since there is no interactable state to ask about.
    if (button && !button->isInteractable()) {
      Aim aim = blocked(point, AimBlock::NotInteractable, target);
      // The blocker is the button's object, which may be a parent of the target when the target is
      // a label.
      setBlocker(aim, handler, nullptr);
      return aim;
    }
    return blocked(point, AimBlock::None, target);
  }
  Aim aim = blocked(point, AimBlock::Covered, target);
  setBlocker(aim, hit, handler);
  return aim;
}

// The frame between press and release lets the game run while the pointer is down. The release
// goes to the same point even if that frame changed what lies there.
void tapAt(Walkthrough& w, engine::Vec2 point) {
  w.engine().input().pointerDown(point);
  w.stepFrames(1);
  w.engine().input().pointerUp(point);
  w.stepFrames(1);
}

}  // namespace player
