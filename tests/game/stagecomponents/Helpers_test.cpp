// The generic helpers of the game scene's templates: the click detector,
// the switch events and the destroy helper.
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "game/stage/components/ClickDetector.h"
#include "game/stage/components/DestoryObj.h"
#include "game/stage/components/ObjEnableEvent.h"
#include "tests/game/stagecomponents/StageComponentsTestSupport.h"

namespace game::stage_testing {
namespace {

using Helpers = StageComponentsTest;

TEST_F(Helpers, ClickDetectorPassesThePointerDownWhenACallbackIsSet) {
  engine::GameObject* target = picture("Target");
  target->setSize({200, 200});
  auto* detector = target->addComponent<ClickDetector>();
  // The point has to fall inside the 200 by 200 target, otherwise the press would miss it and the
  // test would say nothing about the callback.
  const engine::Vec2 centre{640, 360};
  // Without a callback a press does nothing.
  engine().input().pointerDown(centre);
  // Press and release each get a frame, so the first click is over before the callback is set.
  frames(1);
  engine().input().pointerUp(centre);
  frames(1);

  // The count of one below also shows that the earlier press was not kept and delivered late.
  std::vector<engine::Vec2> presses;
  detector->OnClickCallback = [&presses](const engine::PointerEvent& event) { presses.push_back(event.position); };
  engine().input().pointerDown(centre);
  frames(1);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_FLOAT_EQ(presses[0].x, centre.x);
  EXPECT_FLOAT_EQ(presses[0].y, centre.y);
  // Only the press counts, not the release.
  engine().input().pointerUp(centre);
  frames(1);
  EXPECT_EQ(presses.size(), 1u);
}

TEST_F(Helpers, ObjEnableEventRaisesItsEventsWithTheirValues) {
  engine::GameObject* object = engine().createObject("Switch");
  auto* events = object->addComponent<ObjEnableEvent>();
  std::vector<std::string> raised;
  // Listeners are added after the component, so the record starts with the first setActive(false).
  // No frame runs in this test: the events have to be raised inside the calls themselves.
  events->EnableEvent.add([&raised](bool value) { raised.push_back(value ? "enable:true" : "enable:false"); });
  events->DisableEvent.add([&raised](bool value) { raised.push_back(value ? "disable:true" : "disable:false"); });
  object->setActive(false);
  object->setActive(true);
  events->setEnabled(false);
  // Switching the object off and on gives the first two entries; disabling just the component
  // gives the third, the same event as switching the object off.
  EXPECT_EQ(raised, (std::vector<std::string>{"disable:false", "enable:true", "disable:false"}));
}

TEST_F(Helpers, ObjEnableEventTemplateBindingsSendTheirMessages) {
  startGame(1);
  engine::GameObject* block = game->goRayBloack.get();
  // Switched off first, so that finding it active later can only come from placing the probe.
  block->setActive(false);
  engine::GameObject* probe = engine::instantiate(engine(), "Game/EnableProbe", game->GetPanel(InstPosPanel::Panel_GameUIlBottom));
  ASSERT_NE(probe, nullptr);
  auto* heard = probe->getComponent<ProbeReceiver>();
  // Switched on when placed: the taps are blocked, the probe hears true.
  EXPECT_TRUE(block->activeSelf());
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"heard:true"}));
  probe->find("Switch")->setActive(false);
  EXPECT_FALSE(block->activeSelf());
  // The switch-off message carries the text "off" instead of the event's own bool, while the
  // switch-on message passes true.
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"heard:true", "heard:\"off\""}));
}

TEST_F(Helpers, DestoryObjDestroysAndReleasesWhatTheObjectHeld) {
  engine::GameObject* helper = engine().createObject("Helper");
  auto* destroyer = helper->addComponent<DestoryObj>();
  engine::ResourceStore& store = engine().resources();
  // Templates nobody uses are dropped before counting, so the baseline cannot shrink later and
  // hide a template that was kept.
  store.releaseUnused();
  const size_t before = store.cachedCount();
  engine::Ref<engine::GameObject> page(engine::instantiate(engine(), "Game/help"));
  ASSERT_TRUE(page);
  EXPECT_EQ(store.cachedCount(), before + 1);
  engine().send(*helper, "destoryObj", engine::Ref<engine::GameObject>(page.get()));
  // The reference reads empty at once, without a frame, whereas the template's release is checked
  // two frames later.
  EXPECT_FALSE(page);
  frames(2);
  // The page's template went once the page had really gone.
  EXPECT_EQ(store.cachedCount(), before);

  destroyer->destoryObj(nullptr);  // nothing to destroy: harmless
  engine().send(*helper, "SelectDestoryObj");
  // The helper has destroyed itself. It is read before the next frame, while the raw pointer can
  // still be used.
  EXPECT_TRUE(helper->isDestroyed());
  frames(1);
}

}  // namespace
}  // namespace game::stage_testing
