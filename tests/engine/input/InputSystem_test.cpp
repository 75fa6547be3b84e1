/*
 * Feeds pointer events to the input system and checks which object receives them and what they
 * turn into. A hit test picks the topmost object that takes raycasts, a handler is looked for from
 * there up through the parents, and the press then becomes enter, down, up, exit and click calls
 * or a drag. Events are queued, so a step must run before their effect can be read. The fixture
 * holds the engine and builds pictures, blockers and click-counting buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The middle of the 1280 by 720 canvas.
const Vec2 kCentre{640, 360};

// Records the pointer calls it receives as words.
class Probe : public Component, public PointerHandler {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void onPointerEnter(const PointerEvent&) override { log_->push_back("enter"); }
  void onPointerExit(const PointerEvent&) override { log_->push_back("exit"); }
  void onPointerDown(const PointerEvent&) override { log_->push_back("down"); }
  void onPointerUp(const PointerEvent&) override { log_->push_back("up"); }
  void onPointerClick(const PointerEvent&) override { log_->push_back("click"); }

 private:
  std::vector<std::string>* log_;
};

class InputTest : public ::testing::Test {
 protected:
  // A root object with an Image whose centre is at `centre` in canvas space.
  GameObject* picture(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = engine.createObject(name, parent);
    o->setSize(size);
    o->setPosition(Vec3(centre));
    o->addComponent<Image>();
    return o;
  }
  GameObject* fullScreenBlocker(const std::string& name) {
    GameObject* o = engine.createObject(name);
    o->rect().stretchToParent();
    // A fully transparent image still takes hits, which is what makes it an invisible blocker.
    o->addComponent<Image>()->setColor(Color::clear());
    return o;
  }
  Button* button(const std::string& name, Vec2 centre, int* clicks, GameObject* parent = nullptr) {
    GameObject* o = picture(name, centre, {200, 80}, parent);
    auto* b = o->addComponent<Button>();
    // The callback keeps the pointer, so no click may be delivered once the counter is gone.
    b->onClick.add([clicks] { ++*clicks; });
    return b;
  }
  // Steps after the press and again after the release, so the two are handled in separate frames.
  void tap(Vec2 at) {
    engine.input().pointerDown(at);
    engine.step(kFrame);
    engine.input().pointerUp(at);
    engine.step(kFrame);
  }

  std::vector<std::string> log;  // outlives the engine
  Engine engine;
  // Must stay below engine, because members are initialised in the order of declaration.
  InputSystem& input = engine.input();
};

TEST_F(InputTest, FullScreenBlockerTakesTheTapFromAButtonBelow) {
  int clicks = 0;
  button("Ok", kCentre, &clicks);
  GameObject* blocker = fullScreenBlocker("Blocker");

  EXPECT_EQ(input.hitTest(kCentre), blocker);
  // The blocker has an image but no pointer handler. The tap ends there and does not fall through
  // to the button, hence the empty handler path.
  EXPECT_EQ(input.handlerFor(blocker), nullptr);
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(input.lastPress().valid);
  EXPECT_EQ(input.lastPress().hitPath, "/Blocker");
  EXPECT_EQ(input.lastPress().handlerPath, "");
}

TEST_F(InputTest, TapGoesThroughWhatDoesNotBlockRaycasts) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*setUp)(GameObject& blocker);
  };
  const Case cases[] = {
      {"group without raycast blocking", [](GameObject& b) { b.addComponent<AlphaGroup>()->blocksRaycasts = false; }},
      {"picture that is no raycast target", [](GameObject& b) { b.getComponent<Image>()->setRaycastTarget(false); }},
      {"inactive blocker", [](GameObject& b) { b.setActive(false); }},
      {"disabled picture", [](GameObject& b) { b.getComponent<Image>()->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each case, so that no blocker is left over from the one before.
    Engine local;
    int clicks = 0;
    GameObject* ok = local.createObject("Ok");
    ok->addComponent<Image>();
    ok->addComponent<Button>()->onClick.add([&clicks] { ++clicks; });
    // Made after the button and therefore drawn over it; unless the case changes it, it would take
    // the tap.
    GameObject* blocker = local.createObject("Blocker");
    blocker->rect().stretchToParent();
    blocker->addComponent<Image>();
    c.setUp(*blocker);

    EXPECT_EQ(local.input().hitTest(kCentre), ok);
    local.input().pointerDown(kCentre);
    local.step(kFrame);
    local.input().pointerUp(kCentre);
    local.step(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(local.input().lastPress().handlerPath, "/Ok");
  }
}

TEST_F(InputTest, HitTestTakesTheLastDrawnAndALabelOverAButtonReachesTheButton) {
  int clicks = 0;
  Button* b = button("Ok", kCentre, &clicks);
  // A child is drawn over its parent, so the hit is the face, and the search for a handler climbs
  // to the button.
  GameObject* face = picture("Face", kCentre, {50, 50}, &b->gameObject());
  EXPECT_EQ(input.hitTest(kCentre), face);
  EXPECT_EQ(input.handlerFor(face), &b->gameObject());
  EXPECT_EQ(input.hitTest({10, 10}), nullptr);

  // A root drawn later by sorting order covers one made after it.
  GameObject* cover = fullScreenBlocker("Cover");
  // Order 10 puts the cover above "Later", which was made afterwards with the default order.
  cover->setSortingOrder(10);
  fullScreenBlocker("Later");
  EXPECT_EQ(input.hitTest(kCentre), cover);
}

TEST_F(InputTest, TapSwitchAndItsForcedLock) {
  int clicks = 0;
  button("Ok", kCentre, &clicks);

  input.setTapEnabled(false);
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  // A press made while taps are off is still noted, marked as ignored.
  EXPECT_TRUE(input.lastPress().ignored);
  input.setTapEnabled(true);
  tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // The first argument sets the lock and the second the tap state. While locked, setTapEnabled()
  // changes nothing, and a further forced call is what opens the lock.
  input.setTapEnabledForced(true, false);
  EXPECT_TRUE(input.tapLocked());
  input.setTapEnabled(true);  // ignored while locked
  EXPECT_FALSE(input.tapEnabled());
  tap(kCentre);
  EXPECT_EQ(clicks, 1);

  input.setTapEnabledForced(false, true);
  EXPECT_FALSE(input.tapLocked());
  EXPECT_TRUE(input.tapEnabled());
  tap(kCentre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, SwitchingTapsOffCancelsThePressInProgress) {
  GameObject* o = picture("Probe", kCentre, {100, 100});
  o->addComponent<Probe>(&log);
  input.pointerDown(kCentre);
  engine.step(kFrame);
  input.setTapEnabled(false);
  engine.step(kFrame);
  // The cancelled press is closed with up and exit, so a handler is not left held down, but no
  // click is sent.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "exit"}));
  EXPECT_FALSE(input.isPressed());

  input.setTapEnabled(true);
  input.pointerUp(kCentre);
  engine.step(kFrame);
  EXPECT_EQ(log.size(), 4u) << "a release after the cancel belongs to no press";
}

TEST_F(InputTest, ClickNeedsTheReleaseOverThePressedObject) {
  GameObject* o = picture("Probe", kCentre, {100, 100});
  o->addComponent<Probe>(&log);
  const Vec2 away{100, 100};

  // Press and leave: no click.
  input.pointerDown(kCentre);
  input.pointerMove(away);
  input.pointerUp(away);
  engine.step(kFrame);
  // The up still goes to the object that was pressed although the pointer has left it. Having
  // already had its exit, it gets no second one.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "exit", "up"}));

  // Leave and come back: a click.
  log.clear();
  input.pointerDown(kCentre);
  input.pointerMove(away);
  input.pointerMove(kCentre);
  input.pointerUp(kCentre);
  engine.step(kFrame);
  // What counts is where the pointer is at the release, not whether it left in between. The final
  // exit comes because the pointer is gone after the release.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}));
}

TEST_F(InputTest, ButtonDestroyedDuringThePressIsDroppedSafely) {
  int clicks = 0;
  Button* b = button("Ok", kCentre, &clicks);
  input.pointerDown(kCentre);
  engine.step(kFrame);
  EXPECT_TRUE(b->isPressed());
  b->gameObject().destroy();
  engine.step(kFrame);  // carried out at the end of this frame
  // The pressed object no longer exists, so the move and the release must find nobody to call, and
  // the release still ends the press.
  input.pointerMove(kCentre + Vec2{30, 0});
  input.pointerUp(kCentre);
  engine.step(kFrame);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(input.isPressed());
}

TEST_F(InputTest, ButtonDeactivatedDuringThePressGetsNothingMore) {
  int clicks = 0;
  Button* b = button("Ok", kCentre, &clicks);
  input.pointerDown(kCentre);
  engine.step(kFrame);
  b->gameObject().setActive(false);
  engine.step(kFrame);
  // Active again before the release, yet the press was lost while the object was inactive and must
  // not come back as a click.
  b->gameObject().setActive(true);
  input.pointerUp(kCentre);
  engine.step(kFrame);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, GroupThatIsNotInteractableStopsButtonsBelowButStillTakesTheTap) {
  int clicks = 0;
  GameObject* panel = engine.createObject("Panel");
  panel->rect().stretchToParent();
  auto* group = panel->addComponent<AlphaGroup>();
  group->interactable = false;
  Button* b = button("Ok", kCentre, &clicks, panel);
  EXPECT_FALSE(b->isInteractable());

  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  // The button is still found as the handler, so it swallows the tap instead of letting it through
  // to something behind.
  EXPECT_EQ(input.lastPress().handlerPath, "/Panel/Ok");

  // A nested group that ignores its parents restores interaction.
  b->gameObject().addComponent<AlphaGroup>()->ignoreParentGroups = true;
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ButtonThatIsNotInteractableTintsDisabledAndIgnoresClicks) {
  int clicks = 0;
  Button* b = button("Ok", kCentre, &clicks);
  // Without a fade the tint reaches its target within one step and can be compared exactly.
  b->fadeDuration = 0;
  b->setInteractable(false);
  engine.step(kFrame);
  EXPECT_EQ(b->targetGraphicComponent()->tint(), b->disabledColor);
  tap(kCentre);
  EXPECT_EQ(clicks, 0);

  b->setInteractable(true);
  input.pointerDown(kCentre);
  engine.step(kFrame);
  EXPECT_EQ(b->targetGraphicComponent()->tint(), b->pressedColor);
  input.pointerUp(kCentre);
  engine.step(kFrame);
  // After the release the button returns to its normal colour, not to a tint for a pointer resting
  // on it.
  EXPECT_EQ(b->targetGraphicComponent()->tint(), b->normalColor);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, DragOnAButtonInAScrollListMovesTheListInsteadOfClicking) {
  GameObject* view = picture("View", kCentre, {200, 200});
  auto* scroll = view->addComponent<ScrollList>();
  GameObject* content = engine.createObject("Content", view);
  content->setSize({200, 600});
  // Pivot and anchors at the top edge make the content's y the distance scrolled from the top.
  content->rect().pivot = {0.5f, 1};
  content->rect().anchorMin = content->rect().anchorMax = {0.5f, 1};
  scroll->content = content;
  scroll->horizontal = false;
  // 600 of content in a view of 200 leaves 400 to scroll, so a drag of 100 stays clear of the
  // clamp.
  scroll->movementType = ScrollList::MovementType::Clamped;
  // With inertia the content could go on moving after the release and miss the exact position
  // checked below.
  scroll->inertia = false;
  int clicks = 0;
  button("Item", kCentre, &clicks, content);

  input.pointerDown(kCentre);
  engine.step(kFrame);
  // Moves up by 20 a frame to 100 in total. The content must follow by the full 100, with nothing
  // lost where the press turns into a drag.
  for (int i = 1; i <= 5; ++i) {
    input.pointerMove(kCentre + Vec2{0, 20.0f * static_cast<float>(i)});
    engine.step(kFrame);
  }
  input.pointerUp(kCentre + Vec2{0, 100});
  engine.step(kFrame);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 100, 0.01);
}

TEST_F(InputTest, QueuedEventsWaitForTheNextFrame) {
  GameObject* o = picture("Probe", kCentre, {100, 100});
  o->addComponent<Probe>(&log);
  input.pointerDown(kCentre);
  // pointerDown() has queued the event and called no handler yet.
  EXPECT_TRUE(log.empty());
  engine.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down"}));
  EXPECT_TRUE(input.isPressed());
}

}  // namespace
