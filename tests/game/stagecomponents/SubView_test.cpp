// The sub view opener's fades and the stage start cover, over the fixed
// frame clock.
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Ease.h"
#include "engine/ui/AlphaGroup.h"
#include "game/stage/components/SubViewController.h"
#include "game/stage/components/startFade.h"
#include "tests/game/stagecomponents/StageComponentsTestSupport.h"

namespace game::stage_testing {
namespace {

// Each test builds a fresh controller from a template and stops at once if the host, the
// controller or its background image is absent, so later lines may use them unchecked.
class SubView : public StageComponentsTest {
 protected:
  void SetUp() override {
    engine::GameObject* host = engine::instantiate(engine(), "Game/SubViewHost");
    ASSERT_NE(host, nullptr);
    controller = host->getComponent<SubViewController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->BackgroundImage);
    background = &controller->BackgroundImage->gameObject();
  }
  float backgroundAlpha() const { return controller->BackgroundImage->color().a; }
  // Reads through currentActive without a check, so call it only while a view exists. During a
  // close the view is still there until its fade ends.
  float viewAlpha() const { return controller->currentActive->getComponent<engine::AlphaGroup>()->alpha(); }
  // The message carries the template path, and the view made from it is named after the path's
  // last part plus "(Clone)".
  void open() { engine().send(controller->gameObject(), "openMenu", std::string("Game/SubView")); }

  SubViewController* controller = nullptr;
  engine::GameObject* background = nullptr;
};

TEST_F(SubView, OpenFadesBackgroundAndViewInAndCloseFadesThemOut) {
  open();
  ASSERT_TRUE(controller->currentActive);
  EXPECT_EQ(controller->currentActive->parent(), &controller->gameObject());
  EXPECT_EQ(controller->currentActive->name(), "SubView(Clone)");
  EXPECT_TRUE(background->activeSelf());
  EXPECT_EQ(backgroundAlpha(), 0);
  EXPECT_EQ(viewAlpha(), 0);
  // A tenth of a second falls inside the fade, and 0.3 s in total lies past its end, so strict
  // bounds are checked first and exact values afterwards.
  seconds(0.1);
  EXPECT_GT(backgroundAlpha(), 0);
  EXPECT_LT(backgroundAlpha(), 1);
  EXPECT_GT(viewAlpha(), 0);
  EXPECT_LT(viewAlpha(), 1);
  seconds(0.2);
  EXPECT_EQ(backgroundAlpha(), 1);
  EXPECT_EQ(viewAlpha(), 1);

  // Holds a separate reference, because the test must see the object itself vanish. A Ref turns
  // false once its object is destroyed.
  engine::Ref<engine::GameObject> view = controller->currentActive;
  engine().send(controller->gameObject(), "closeMenu");
  seconds(0.1);
  EXPECT_TRUE(background->activeSelf());
  EXPECT_GT(backgroundAlpha(), 0);
  EXPECT_LT(backgroundAlpha(), 1);
  ASSERT_TRUE(view);
  EXPECT_LT(viewAlpha(), 1);
  seconds(0.2);
  EXPECT_FALSE(background->activeSelf());
  EXPECT_EQ(backgroundAlpha(), 0);
  EXPECT_FALSE(view);
}

TEST_F(SubView, ReopeningWhileClosingKeepsTheBackgroundShown) {
  open();
  seconds(0.3);
  engine::Ref<engine::GameObject> first = controller->currentActive;
  controller->closeMenu();
  seconds(0.1);
  // The second view opens while the first is still fading out. The long wait lets the first close
  // run to its end, which must destroy only the old view and leave the background active and
  // opaque.
  open();
  seconds(0.5);
  EXPECT_TRUE(background->activeSelf());
  EXPECT_EQ(backgroundAlpha(), 1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(controller->currentActive);
  EXPECT_EQ(viewAlpha(), 1);
}

TEST_F(SubView, AMissingTemplateOpensNothing) {
  // Only lines logged after this mark are searched, so output from the set-up cannot satisfy the
  // check.
  size_t mark = engine::Log::historyMark();
  controller->openMenu("Game/Nowhere");
  seconds(0.3);
  EXPECT_FALSE(background->activeSelf());
  EXPECT_FALSE(controller->currentActive);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no sub view \"Game/Nowhere\""));
  // Closing with nothing open is harmless.
  controller->closeMenu();
  seconds(0.3);
  EXPECT_FALSE(background->activeSelf());
}

using StartFade = StageComponentsTest;

TEST_F(StartFade, FadesOnlyOnTheFirstStageOfAChapter) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    // The stage number is set before the component is added, because the outcome is already
    // checked one frame later.
    appManager->iPlayingStg = stage;
    engine::GameObject* cover = picture("StartCover");
    auto* image = cover->getComponent<engine::Image>();
    image->setColor(engine::Color::black());
    cover->addComponent<startFade>();
    frames(1);
    if (stage != 1) {
      EXPECT_FALSE(cover->activeSelf());
      // On later stages the cover is switched off without fading, so its alpha stays at 1.
      EXPECT_EQ(image->color().a, 1);
      continue;
    }
    EXPECT_TRUE(cover->activeSelf());
    seconds(1);
    // Sine ease-in: slow at first (linear would be at 0.5 by now).
    const float elapsed = static_cast<float>(1.0 / startFade::kFadeSeconds);
    // Halfway through, sine ease-in has covered 1 - cos(45°), about 0.29, which leaves an alpha
    // near 0.71. The tolerance absorbs frame rounding, and the 0.6 bound below rules out a linear
    // fade.
    EXPECT_NEAR(image->color().a, 1 - engine::evaluateEase(engine::Ease::InSine, elapsed), 0.05);
    EXPECT_GT(image->color().a, 0.6f);
    seconds(1.1);
    EXPECT_EQ(image->color().a, 0);
    EXPECT_FALSE(cover->activeSelf());
  }
}

}  // namespace
}  // namespace game::stage_testing
