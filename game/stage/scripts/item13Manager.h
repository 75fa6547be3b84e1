#pragma once
// The swipe detector of the lacquered box's close-up "item13" (stage 5-1).
// Every frame it reads the primary pointer: where a press began
// (`InputSTART`), where it is while it moves (`InputMOVE`, classified as a
// swipe) and where it was released (`InputEND`, classified as a flick).
// The classification of a vector from the start: within the threshold on
// both axes a TAP, otherwise the larger axis decides (RIGHT / LEFT along x,
// UP / DOWN along y, y pointing up). A recorded direction stays readable
// for `NoneCountMax` frames without a touch after the release, which is
// when the lid's own tap arrives, and is then cleared. A swipe to the left
// that began on the lid "item13_futa" and ended off it gets no tap from
// the input system (a click needs the release over the pressed object);
// the detector then taps the lid itself, so that such a swipe opens it too.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

enum class SwipeDirection { NONE = 0, TAP = 1, UP = 2, RIGHT = 3, DOWN = 4, LEFT = 5 };
using FlickDirection = SwipeDirection;

class item13Manager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "item13Manager";
  std::string_view typeName() const override { return kTypeName; }

  engine::Vec2 FlickMinRange{30.0f, 30.0f};
  engine::Vec2 SwipeMinRange{50.0f, 50.0f};
  int NoneCountMax = 2;
  int NoneCountNow = 0;
  engine::Vec2 SwipeRange;
  engine::Vec2 InputSTART;
  engine::Vec2 InputMOVE;
  engine::Vec2 InputEND;
  FlickDirection NowFlick = FlickDirection::NONE;
  SwipeDirection NowSwipe = SwipeDirection::NONE;

  // The direction of `delta` against the thresholds `range`.
  static SwipeDirection classify(engine::Vec2 delta, engine::Vec2 range);

  // One frame of the detector: whether the pointer is down and where it is.
  void step(bool pressed, engine::Vec2 position);

  bool chkLeftFlick() const { return NowSwipe == SwipeDirection::LEFT; }
  FlickDirection GetNowFlick() const { return NowFlick; }
  SwipeDirection GetNowSwipe() const { return NowSwipe; }
  // The larger of the two recorded swipe ranges.
  float GetSwipeRange() const;
  // From the start to the last move while a swipe is recorded, else (0, 0).
  engine::Vec2 GetSwipeRangeVec() const;

  void update() override;

 private:
  void tapLidAfterSwipeOffIt();

  bool wasPressed_ = false;
};

}  // namespace game
