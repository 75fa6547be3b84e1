/*
 * Tests a slider's value both through its setters and through pointer presses on its track. A set
 * value is clamped to the range, rounded if whole numbers are asked for, and reported to listeners
 * only when it changed. Pointer input takes the same limits and also moves the fill and handle
 * anchors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

TEST(Slider, ValueIsClampedAndRoundedAndChangesAreReported) {
  Engine engine;
  GameObject* o = engine.createObject("Slider");
  auto* s = o->addComponent<Slider>();
  s->minValue = 0;
  s->maxValue = 10;
  std::vector<float> seen;
  s->onValueChanged.add([&](float v) { seen.push_back(v); });

  struct Case {
    bool whole;
    float set;
    float expected;
  };
  // Each expected value differs from the one before, so each case adds one entry to the list
  // compared below.
  const Case cases[] = {
      {false, 3.25f, 3.25f}, {false, -4, 0}, {false, 12, 10}, {true, 3.4f, 3},
      {true, 2.5f, 2},  // halves round to even
      {true, 3.5f, 4},       {true, 99, 10},
  };
  for (const Case& c : cases) {
    s->wholeNumbers = c.whole;
    s->setValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expected) << c.set << (c.whole ? " whole" : "");
  }
  s->setValue(10);  // unchanged: not reported again
  EXPECT_EQ(seen, (std::vector<float>{3.25f, 0, 10, 3, 2, 4, 10}));

  s->setValueWithoutNotify(5);
  // Still the seven reports from above: this setter changes the value silently.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);

  // A value given before its range is clamped once the range is known.
  s->setValueUnclamped(50);
  // No set call follows the new maximum, yet the value reads 20, so the stored 50 is limited by
  // the range in force when it is read.
  s->maxValue = 20;
  EXPECT_FLOAT_EQ(s->value(), 20);
}

TEST(Slider, PressingTheTrackSetsTheValueAndMovesFillAndHandle) {
  Engine engine;
  GameObject* o = engine.createObject("Slider");
  o->setSize({400, 40});
  o->addComponent<Image>();
  auto* s = o->addComponent<Slider>();
  s->maxValue = 100;
  s->wholeNumbers = true;
  GameObject* fill = engine.createObject("Fill", o);
  fill->rect().stretchToParent();
  s->fillRect = fill;
  GameObject* handle = engine.createObject("Handle", o);
  handle->setSize({20, 40});
  s->handleRect = handle;

  // The 400-wide track runs from x 440 to 840. Pressing at 540 is 100 / 400 = 0.25 along it, which
  // is 25 out of 100.
  engine.input().pointerDown({640 - 200 + 100, 360});  // a quarter along
  engine.step(1.0 / 60);
  EXPECT_FLOAT_EQ(s->value(), 25);
  EXPECT_FLOAT_EQ(fill->rect().anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->rect().anchorMin.x, 0.25f);

  engine.input().pointerMove({640 + 200 + 50, 360});  // dragged past the end
  engine.step(1.0 / 60);
  EXPECT_FLOAT_EQ(s->value(), 100);
  // Ends the drag, so that the press below is a new one.
  engine.input().pointerUp({640 + 250, 360});
  engine.step(1.0 / 60);

  s->interactable = false;
  // The middle of the track would give 50 if the slider still took input.
  engine.input().pointerDown({640, 360});
  engine.step(1.0 / 60);
  EXPECT_FLOAT_EQ(s->value(), 100);
}

}  // namespace
