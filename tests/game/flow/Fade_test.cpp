// The fade component, the fade manager's masks and combined steps, and the
// cover picture, on a code-built cover.
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/app/FadeImage.h"
#include "game/app/FadeMng.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

class FadeTest : public FlowTest {
 protected:
  // The cover fills its parent, so the canvas centre lies on it in the hit tests. The closing
  // frame starts the components, so each test begins with a running fade. The three pointers are
  // owned by the engine's object.
  void SetUp() override {
    engine::GameObject* object = engine().createObject("Cover");
    object->rect().stretchToParent();
    image = object->addComponent<engine::Image>();
    cover = object->addComponent<FadeImage>();
    fade = object->addComponent<FadeMng>();
    frames(1);
  }
  // The log lines that start with `prefix`, in order.
  static std::vector<std::string> linesStartingWith(std::string_view prefix) {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the text, so a line that merely
    // contains the prefix is left out. Tests clear the history first to keep out earlier lines.
    for (const engine::LogLine& l : engine::Log::history()) {
      if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    }
    return out;
  }

  engine::Image* image = nullptr;
  FadeImage* cover = nullptr;
  FadeMng* fade = nullptr;
};

TEST_F(FadeTest, FadeInAndOutAreLinearAndEndExactlyWithTheirAction) {
  int done = 0;
  // A leftover range of 0.7 shows that this FadeIn restarts from 0 instead of going on from the
  // current value.
  fade->SetfadeRange(0.7f);
  fade->FadeIn(0.5f, [&] { ++done; });
  EXPECT_EQ(fade->cutoutRange, 0);
  // At 0.05 s a frame this is 5 of the fade's 10 frames, hence 0.5. Below, 0.1 s of the 0.5 s fade
  // out takes off 0.2 and leaves 0.8.
  seconds(0.25);
  EXPECT_NEAR(fade->cutoutRange, 0.5f, 1e-4);
  EXPECT_EQ(done, 0);
  seconds(0.25);
  EXPECT_EQ(fade->cutoutRange, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(fade->IsFading());

  fade->FadeOut(0.5f, [&] { ++done; });
  EXPECT_EQ(fade->cutoutRange, 1);
  seconds(0.1);
  EXPECT_NEAR(fade->cutoutRange, 0.8f, 1e-4);
  seconds(0.4);
  EXPECT_EQ(fade->cutoutRange, 0);
  EXPECT_EQ(done, 2);
  // Running on well past the end shows that the action fires once and is then dropped.
  seconds(1);
  EXPECT_EQ(done, 2);
}

TEST_F(FadeTest, FadeOfNoTimeEndsAtOnce) {
  int done = 0;
  // No frame is stepped in this test: with zero time the end value is set and the action run
  // before the call returns. FadeOut also works without an action.
  fade->FadeIn(0, [&] { ++done; });
  EXPECT_EQ(fade->cutoutRange, 1);
  EXPECT_EQ(done, 1);
  fade->FadeOut(0);
  EXPECT_EQ(fade->cutoutRange, 0);
}

TEST_F(FadeTest, FrameByFrameFadeInGoesUpToItsRangeAndLogsEachFrame) {
  fade->SetfadeRange(0.25f);
  engine::Log::clearHistory();
  // A float as second argument picks the overload that goes from the current range to a given one.
  // Its time is for a whole fade from 0 to 1, so 0.25 to 0.75 takes half of it, and after 0.25 s
  // the range is 0.25 + 0.25 = 0.5.
  fade->FadeIn(1.0f, 0.75f);  // half a whole fade: 0.5 s
  seconds(0.25);
  EXPECT_NEAR(fade->cutoutRange, 0.5f, 1e-4);
  seconds(0.25);
  EXPECT_EQ(fade->cutoutRange, 0.75f);
  EXPECT_FALSE(fade->IsFading());
  const std::vector<std::string> lines = linesStartingWith("cutoutRangeIn:::");
  EXPECT_GE(lines.size(), 10u);  // one a frame
  EXPECT_EQ(lines.back(), "cutoutRangeIn:::0.75");
}

TEST_F(FadeTest, FrameByFrameFadeInAtItsRangeEndsAtOnce) {
  fade->SetfadeRange(0.5f);
  engine::Log::clearHistory();
  // The range is already at its goal, so nothing is left to run, yet one line is still logged.
  fade->FadeIn(1.0f, 0.5f);
  EXPECT_FALSE(fade->IsFading());
  EXPECT_EQ(fade->cutoutRange, 0.5f);
  EXPECT_EQ(linesStartingWith("cutoutRangeIn:::"), std::vector<std::string>{"cutoutRangeIn:::0.5"});
}

TEST_F(FadeTest, FrameByFrameFadeOutStartsAtItsRange) {
  int done = 0;
  fade->SetfadeRange(1);
  // The last argument is where the fade starts, and it replaces the current range of 1. At 1 s for
  // a whole fade, 0.5 takes 0.5 s, and the 0.2 below takes 0.2 s.
  fade->FadeOut(1.0f, [&] { ++done; }, 0.5f);
  EXPECT_EQ(fade->cutoutRange, 0.5f);
  seconds(0.25);
  EXPECT_NEAR(fade->cutoutRange, 0.25f, 1e-4);
  seconds(0.25);
  EXPECT_EQ(fade->cutoutRange, 0);
  EXPECT_EQ(done, 1);
  fade->FadeOut(1.0f, 0.2f);
  seconds(0.2);
  EXPECT_EQ(fade->cutoutRange, 0);
}

TEST_F(FadeTest, NewFadeOrSetRangeStopsTheRunningFade) {
  int replaced = 0;
  fade->FadeIn(1.0f, [&] { ++replaced; });
  seconds(0.2);
  fade->FadeOut(0.5f);
  // Two seconds outlast both fades, so the first fade's action would have run by now if it were
  // still pending. A replaced fade loses its action; it isn't run early.
  seconds(2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(fade->cutoutRange, 0);

  fade->FadeIn(1.0f, [&] { ++replaced; });
  seconds(0.2);
  fade->SetfadeRange(0.3f);
  seconds(2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(fade->cutoutRange, 0.3f);
}

TEST_F(FadeTest, WrappingSwitchCoversRunsBetweenThenUncovers) {
  std::vector<std::string> steps;
  // -1 lies outside the range of a fade, so a callback that didn't run can't pass for one that saw
  // 0 or 1.
  float rangeBetween = -1;
  fade->Fade_WrappingSwitchBtAction(
      0.3f, 0.5f,
      [&] {
        steps.push_back("between");
        rangeBetween = fade->cutoutRange;
      },
      [&] { steps.push_back("after"); });
  // The first time is for covering and the second for uncovering. The middle action runs at full
  // cover, at 0.3 s, and the last one 0.5 s later.
  seconds(0.3);
  EXPECT_EQ(steps, std::vector<std::string>{"between"});
  EXPECT_EQ(rangeBetween, 1);
  seconds(0.25);
  EXPECT_NEAR(fade->cutoutRange, 0.5f, 1e-4);
  seconds(0.25);
  EXPECT_EQ(steps, (std::vector<std::string>{"between", "after"}));
  EXPECT_EQ(fade->cutoutRange, 0);

  int done = 0;
  fade->Fade_WrappingSwitch(0.2f, 0.2f, [&] { ++done; });
  // Both halves together last 0.4 s, so at 0.35 s one frame remains before the action.
  seconds(0.35);
  EXPECT_EQ(done, 0);
  seconds(0.05);
  EXPECT_EQ(done, 1);
}

TEST_F(FadeTest, LongLivedFadeKeepsItsPaceAcrossASceneLoad) {
  // Without this the scene load would destroy the cover along with the old scene.
  engine().dontDestroyOnLoad(fade->gameObject());
  fade->FadeIn(1.0f);
  seconds(0.5);
  engine().loadScene("Result");
  frames(1);
  ASSERT_EQ(active(), "Result");
  // The scene clock has gone back to 0 while the fade has counted 0.5 + 0.05 = 0.55 s. A fade
  // timed by the scene clock would jump back here.
  EXPECT_NEAR(engine().clock().timeSinceSceneLoad(), 0, kTimeTolerance);
  EXPECT_NEAR(fade->cutoutRange, 0.55f, 1e-4);
  seconds(0.45);
  EXPECT_EQ(fade->cutoutRange, 1);
}

TEST_F(FadeTest, CoverFollowsTheRangeInEachMask) {
  fade->UpdateMaskTexture(0, engine::Color(0.2f, 0.4f, 0.6f, 1));
  fade->SetfadeRange(0);
  EXPECT_FALSE(image->enabled());  // nothing drawn, nothing blocked
  // Mask 0 draws the whole picture and puts the range into its alpha: 1 x 0.4 = 0.4.
  fade->SetfadeRange(0.4f);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->type, engine::Image::Type::Simple);
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.4f));

  // The range stays at 0.4 when the mask changes, but now sets the filled share, and the colour is
  // back to full alpha.
  fade->UpdateMaskTexture(1);  // a horizontal wipe, black
  EXPECT_EQ(image->type, engine::Image::Type::Filled);
  EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
  EXPECT_EQ(image->color(), engine::Color::black());

  fade->UpdateMaskTexture(FadeMask::Radial, engine::Color::white());
  EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Radial360);
  fade->SetfadeRange(0.9f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.9f);

  fade->UpdateMaskTexture(engine::Color(1, 0, 0, 1));  // the colour only
  EXPECT_EQ(cover->maskTexture, FadeMask::Radial);
  EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(FadeTest, UnknownMaskNumberIsLoggedAndChangesNothing) {
  engine::Log::setQuiet(true);
  fade->UpdateMaskTexture(1);
  // Clearing after the valid change means the single line counted below belongs to number 7. White
  // is passed with it to show that a bad mask number leaves the colour alone as well.
  engine::Log::clearHistory();
  fade->UpdateMaskTexture(7, engine::Color::white());
  EXPECT_EQ(engine::Log::history().size(), 1u);
  EXPECT_TRUE(engine::Log::contains("no mask number 7"));
  EXPECT_EQ(cover->maskTexture, FadeMask::Horizontal);
  EXPECT_EQ(cover->color, engine::Color::black());
}

TEST_F(FadeTest, CoverBlocksTapsOnlyWhileShownAndAsked) {
  const engine::Vec2 centre{640, 360};
  // A new cover has range 0 and is not drawn, so the tap passes through. Blocking needs both a
  // range above 0 and RayBlock, and each is taken away in turn below.
  EXPECT_NE(engine().input().hitTest(centre), &cover->gameObject());
  fade->SetfadeRange(0.5f);
  EXPECT_EQ(engine().input().hitTest(centre), &cover->gameObject());
  fade->RayBlock(false);
  EXPECT_NE(engine().input().hitTest(centre), &cover->gameObject());
  fade->RayBlock(true);
  fade->SetfadeRange(0);
  EXPECT_NE(engine().input().hitTest(centre), &cover->gameObject());
}

TEST_F(FadeTest, SceneStartHandsTheRangeToTheImplementation) {
  engine::GameObject* object = engine().createObject("Covered");
  FadeImage* image2 = object->addComponent<FadeImage>();
  Fade* plain = object->addComponent<Fade>();
  // The field is written directly, without SetfadeRange, so the picture still reads 0 until the
  // first frame passes the value on.
  plain->cutoutRange = 1;
  EXPECT_EQ(image2->Range(), 0);
  frames(1);
  EXPECT_EQ(image2->Range(), 1);
}

}  // namespace
}  // namespace game::flow_testing
