// The lacquered box's swipe detector: how a pointer's vector is classified,
// and how long a recorded direction stays readable after the finger lifts.
#include <gtest/gtest.h>

#include <vector>

#include "game/stage/scripts/item13Manager.h"

namespace {

using game::item13Manager;
using game::SwipeDirection;

TEST(SwipeDetector, ClassifiesAVectorByItsLargerAxisOutsideTheThresholds) {
  struct Case {
    engine::Vec2 delta;
    SwipeDirection expected;
  };
  const engine::Vec2 range{50.0f, 50.0f};
  const std::vector<Case> cases{
      {{0, 0}, SwipeDirection::TAP},
      {{50, -50}, SwipeDirection::TAP},  // the threshold itself is a tap
      {{-51, 10}, SwipeDirection::LEFT},
      {{120, -30}, SwipeDirection::RIGHT},
      {{10, 51}, SwipeDirection::UP},
      {{-20, -90}, SwipeDirection::DOWN},
      {{60, 60}, SwipeDirection::UP},  // a tie goes to the vertical axis
      {{51, 0}, SwipeDirection::RIGHT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item13Manager::classify(c.delta, range), c.expected) << c.delta.x << ", " << c.delta.y;
  }
}

// Frames of a gesture: a press, moves, the release, then frames without a
// touch.
void swipe(item13Manager& detector, engine::Vec2 from, engine::Vec2 to) {
  detector.step(true, from);
  for (int i = 1; i <= 10; ++i) detector.step(true, from + (to - from) * (static_cast<float>(i) / 10.0f));
  detector.step(false, to);
}

TEST(SwipeDetector, ASwipeToTheLeftStaysReadableForTwoTouchlessFramesAfterTheRelease) {
  item13Manager detector;
  swipe(detector, {400, 300}, {280, 310});
  EXPECT_TRUE(detector.chkLeftFlick());
  EXPECT_EQ(detector.GetNowFlick(), SwipeDirection::LEFT);
  EXPECT_FLOAT_EQ(detector.GetSwipeRange(), 120.0f);
  EXPECT_FLOAT_EQ(detector.GetSwipeRangeVec().x, -120.0f);
  detector.step(false, {280, 310});
  EXPECT_TRUE(detector.chkLeftFlick()) << "still readable one frame after the release";
  detector.step(false, {280, 310});
  EXPECT_FALSE(detector.chkLeftFlick());
  EXPECT_EQ(detector.GetNowFlick(), SwipeDirection::NONE);
  EXPECT_FLOAT_EQ(detector.GetSwipeRange(), 0.0f);
  EXPECT_FLOAT_EQ(detector.GetSwipeRangeVec().x, 0.0f);
}

TEST(SwipeDetector, ATapOrASwipeToTheRightIsNoLeftSwipe) {
  item13Manager tap;
  tap.step(true, {400, 300});
  tap.step(false, {400, 300});
  EXPECT_FALSE(tap.chkLeftFlick());
  EXPECT_EQ(tap.GetNowFlick(), SwipeDirection::TAP);

  item13Manager right;
  swipe(right, {300, 300}, {450, 300});
  EXPECT_FALSE(right.chkLeftFlick());
  EXPECT_EQ(right.GetNowSwipe(), SwipeDirection::RIGHT);
}

TEST(SwipeDetector, TheSwipeIsTheLastMoveWhereverTheFingerEnds) {
  // Left, then back to the right past the start: the move last seen decides.
  item13Manager detector;
  detector.step(true, {400, 300});
  detector.step(true, {300, 300});
  EXPECT_TRUE(detector.chkLeftFlick());
  detector.step(true, {480, 300});
  detector.step(false, {480, 300});
  EXPECT_EQ(detector.GetNowSwipe(), SwipeDirection::RIGHT);
}

}  // namespace
