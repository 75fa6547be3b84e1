// Pointer-event actions added to an object's event trigger from code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "game/util/EventListenerExtensions.h"

namespace game {
namespace {

using engine::EventTriggerType;

// A bare engine gets pointer input by hand, and listeners added to an event trigger record what
// reaches them. Each press, move or release is followed by one engine step of this length, so the
// events arrive in separate frames. The first test checks which entries run and with what data,
// the second who receives a drag when a scroll list lies above the trigger in the hierarchy.
constexpr double kFrame = 1.0 / 60;

TEST(EventTriggerTest, EachEntryGetsTheDataOfItsOwnKindOfEvent) {
  engine::Engine engine;
  engine::GameObject* target = engine.createObject("Target");
  target->setSize({200, 100});
  target->addComponent<engine::Image>();
  auto* trigger = target->addComponent<engine::EventTrigger>();
  std::vector<std::string> seen;
  auto note = [&seen](std::string what) {
    // The label is captured by copy because the listener outlives the call to note, while the list
    // it writes to is a local of the test and is captured by reference.
    return [&seen, what](const engine::PointerEvent& e) {
      seen.push_back(what + "@" + std::to_string(static_cast<int>(e.position.x)));
    };
  };
  util::AddEventTriggerListener(*trigger, EventTriggerType::PointerDown, note("down"));
  util::AddEventTriggerListener(*trigger, EventTriggerType::PointerClick, note("click"));
  util::AddEventTriggerListener(*trigger, EventTriggerType::PointerDown, note("down2"));

  engine.input().pointerDown({650, 360});
  engine.step(kFrame);
  engine.input().pointerUp({660, 360});
  engine.step(kFrame);
  // Both press entries run, in the order they were added. The click carries the release position,
  // 660, and still counts as a click after a move of 10.
  EXPECT_EQ(seen, (std::vector<std::string>{"down@650", "down2@650", "click@660"}));
  EXPECT_FALSE(trigger->wantsDrag());
}

TEST(EventTriggerTest, ADragEntryTakesTheDragFromTheScrollListAbove) {
  engine::Engine engine;
  engine::GameObject* view = engine.createObject("View");
  view->setSize({400, 400});
  auto* list = view->addComponent<engine::ScrollList>();
  engine::GameObject* content = engine.createObject("Content", view);
  // The content is 800 taller than its view, so the list has room to scroll and a content that
  // stays at 0 means something.
  content->setSize({400, 1200});
  list->content = content;
  engine::GameObject* handle = engine.createObject("Handle", content);
  handle->setSize({400, 1200});
  handle->addComponent<engine::Image>();
  auto* trigger = handle->addComponent<engine::EventTrigger>();
  float dragged = 0;
  util::AddEventTriggerListener(*trigger, EventTriggerType::Drag,
                                [&dragged](const engine::PointerEvent& e) { dragged += e.delta.y; });

  engine.input().pointerDown({640, 300});
  engine.step(kFrame);
  engine.input().pointerMove({640, 380});
  engine.step(kFrame);
  // The release is at the point of the last move, so the drag comes from the step of 80 before it.
  engine.input().pointerUp({640, 380});
  engine.step(kFrame);
  EXPECT_GT(dragged, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);  // the list did not scroll
}

}  // namespace
}  // namespace game
