/*
 * Drives a vertical scroll list with simulated pointer drags and direct calls, then reads the
 * content's anchored y. That value is 0 at the top and grows as the content moves up, to 1000 -
 * 200 = 800 at the bottom. Input takes effect when the engine steps, so each pointer event is
 * followed by a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 200 x 200 viewport at the canvas centre with a 200 x 1000 content
// column whose top starts at the viewport's top.
class ScrollListTest : public ::testing::Test {
 protected:
  ScrollListTest() {
    view = engine.createObject("View");
    view->setSize({200, 200});
    view->addComponent<Image>();
    scroll = view->addComponent<ScrollList>();
    content = engine.createObject("Content", view);
    // Anchor and pivot both sit at the top centre, so an anchored y of 0 aligns the two tops.
    content->rect().anchorMin = content->rect().anchorMax = {0.5f, 1};
    content->rect().pivot = {0.5f, 1};
    content->setSize({200, 1000});
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stays where the drag left it, which the exact positions below
    // rely on.
    scroll->inertia = false;
  }
  // Presses at the viewport's centre, moves in four equal steps of one frame each, then releases.
  // A dy of 300 passes through 75, 150, 225 and 300.
  void drag(float dy) {
    const Vec2 start{640, 360};
    engine.input().pointerDown(start);
    engine.step(kFrame);
    for (int i = 1; i <= 4; ++i) {
      engine.input().pointerMove(start + Vec2{0, dy * static_cast<float>(i) / 4});
      engine.step(kFrame);
    }
    engine.input().pointerUp(start + Vec2{0, dy});
    engine.step(kFrame);
  }
  float y() const { return content->anchoredPosition().y; }

  Engine engine;
  GameObject* view;
  ScrollList* scroll;
  GameObject* content;
};

TEST_F(ScrollListTest, ClampedDraggingStopsAtBothEnds) {
  scroll->movementType = ScrollList::MovementType::Clamped;
  drag(300);
  EXPECT_FLOAT_EQ(y(), 300);
  // Continues from 300, so the unclamped result would be 2300. The pointer leaves the viewport
  // during the drag, which does not end it.
  drag(2000);
  EXPECT_FLOAT_EQ(y(), 800);  // the content's bottom reached the viewport's bottom
  drag(-5000);
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollListTest, ElasticOverscrollSpringsBack) {
  scroll->movementType = ScrollList::MovementType::Elastic;
  drag(-150);
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -150) << "pulling past the end gives less and less";
  // Two seconds of frames after the release, time for the spring to settle.
  engine.stepFrames(120, kFrame);
  EXPECT_NEAR(y(), 0, 0.5);
}

TEST_F(ScrollListTest, NormalizedPositionReadsAndSetsTheScroll) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // showing the top
  std::vector<Vec2> seen;
  scroll->onValueChanged.add([&](Vec2 v) { seen.push_back(v); });
  engine.step(kFrame);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 800);
  scroll->setVerticalNormalizedPosition(0.25f);
  // Normalized 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 800 = 600.
  EXPECT_FLOAT_EQ(y(), 600);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
  // One report for each of the two set calls, and none for the idle frame before them.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "the horizontal axis is off";
}

TEST_F(ScrollListTest, ScrollToChildShowsItWithTheLeastMovement) {
  GameObject* item = engine.createObject("Item", content);
  item->rect().anchorMin = item->rect().anchorMax = {0.5f, 1};
  item->rect().pivot = {0.5f, 1};
  item->setSize({200, 100});
  item->setAnchoredPosition({0, -500});  // spans 500..600 below the top
  scroll->scrollToChild(*item);
  // The item ends at 600 and the viewport is 200 high, so 600 - 200 = 400 is just enough to show
  // it.
  EXPECT_FLOAT_EQ(y(), 400);  // its bottom at the viewport's bottom
  scroll->scrollToChild(*item, true);
  // With the flag set, the item's middle at 550 goes to the viewport's middle: 550 - 100 = 450.
  EXPECT_FLOAT_EQ(y(), 450);
}

TEST_F(ScrollListTest, ShortContentCannotScroll) {
  content->setSize({200, 50});
  scroll->movementType = ScrollList::MovementType::Clamped;
  drag(100);
  EXPECT_FLOAT_EQ(y(), 0);
  // With nothing to scroll the position reads 0, although content resting at the top of a longer
  // column reads 1.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace
