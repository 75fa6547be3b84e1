/*
 * Turns the primary pointer's state into swipe and flick directions, frame by frame. update feeds
 * step, which tracks press, move, release and idle, and after a release to the left it may tap the
 * lid itself.
 */
#include "game/stage/scripts/item13Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/app/ui/BtnMng.h"

namespace game {

SwipeDirection item13Manager::classify(engine::Vec2 delta, engine::Vec2 range) {
  const float dx = std::abs(delta.x);
  const float dy = std::abs(delta.y);
  // With a range of 30, (-40, 25) passes on x and gives LEFT, while (20, 25) is a TAP. On a tie
  // such as (40, 40) the vertical direction wins.
  if (dx <= range.x && dy <= range.y) return SwipeDirection::TAP;
  if (dx > dy) return delta.x > 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
  return delta.y > 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
}

void item13Manager::step(bool pressed, engine::Vec2 position) {
  if (pressed && !wasPressed_) {
    InputSTART = position;
    InputMOVE = position;
    NoneCountNow = 0;
  } else if (pressed) {
    // A pointer held still keeps its last classification.
    if (position != InputMOVE) {
      InputMOVE = position;
      const engine::Vec2 delta = InputMOVE - InputSTART;
      NowSwipe = classify(delta, SwipeMinRange);
      SwipeRange = {std::abs(delta.x), std::abs(delta.y)};
    }
  } else if (wasPressed_) {
    InputEND = position;
    // The flick has its own, smaller threshold: by default a drag of 40 to the left is a TAP as a
    // swipe but LEFT as a flick.
    NowFlick = classify(InputEND - InputSTART, FlickMinRange);
  } else if (NowFlick != FlickDirection::NONE || NowSwipe != SwipeDirection::NONE) {
    // With a limit of 2, the directions survive the release frame and one idle frame, and the
    // second idle frame clears them.
    if (++NoneCountNow >= NoneCountMax) {
      NowFlick = FlickDirection::NONE;
      NowSwipe = SwipeDirection::NONE;
      SwipeRange = {};
      NoneCountNow = 0;
    }
  }
  wasPressed_ = pressed;
}

float item13Manager::GetSwipeRange() const { return std::max(SwipeRange.x, SwipeRange.y); }

engine::Vec2 item13Manager::GetSwipeRangeVec() const {
  if (NowSwipe == SwipeDirection::NONE) return {};
  return InputMOVE - InputSTART;
}

void item13Manager::update() {
  const engine::InputSystem& input = engine().input();
  const bool pressed = input.isPressed(0);
  // Must be worked out before step, which overwrites wasPressed_.
  const bool released = wasPressed_ && !pressed;
  step(pressed, input.primaryPosition());
  if (released && chkLeftFlick()) tapLidAfterSwipeOffIt();
}

void item13Manager::tapLidAfterSwipeOffIt() {
  const engine::InputSystem& input = engine().input();
  engine::GameObject* lid = gameObject().find("item13_futa");
  // The press must have begun on the lid itself, and the lid must still be on show.
  if (!lid || !lid->activeInHierarchy() || input.lastPress().hit.get() != lid) return;
  // Released over the lid, the input system has tapped it already.
  if (input.handlerFor(input.hitTest(InputEND)) == lid) return;
  if (auto* button = lid->getComponent<BtnMng>()) button->OnPointerClick();
}

}  // namespace game
