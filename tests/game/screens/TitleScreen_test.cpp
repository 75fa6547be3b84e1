// The title screen on the shipped scene: its picture and prompt by saved
// progress, the stage select, new game / continue, and the way back from
// each view.
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/AppManager.h"
#include "game/app/PPKey.h"
#include "game/app/SceneLoadManager.h"
#include "game/screens/ResultManager.h"
#include "game/screens/StageSelectManager.h"
#include "game/screens/TitleManager.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace game::screens_testing {
namespace {

// Each helper looks its object up anew, because a test may replace the engine or close a view,
// which would leave a kept reference dangling. They work once reachTitle() has brought the title
// scene up.
class TitleScreen : public ScreensTest {
 protected:
  TitleManager& title() { return *engine().findObjectOfType<TitleManager>(); }
  engine::GameObject* extraButton() { return find("/Canvas/Panel_GameUIlMiddle/CameraUI/BtnSet/Button"); }
  StageSelectManager& openStageSelect() {
    title().openMenu("StageSelect");
    frames(2);
    return *engine().findObjectOfType<StageSelectManager>();
  }
};

TEST_F(TitleScreen, PictureExtraButtonAndReviewPromptFollowProgress) {
  // The first four fields after the name are split in two: the numbers are the saved progress, and
  // `picture`, `extra` and `review` are what the title must show for it.
  struct Case {
    const char* what;
    int cleared43;
    int trueEnd;
    int reviewShown;
    const char* picture;
    bool extra;
    bool review;
  };
  const Case cases[] = {
      {"a fresh installation", 0, 0, 0, "bg1", false, false},
      {"4-3 cleared", 1, 0, 0, "bg2", false, false},
      {"the first visit after the true ending", 0, 1, 0, "bg3", true, true},
      {"a later visit after the true ending", 1, 1, 1, "bg3", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, so that progress saved by one case does not reach the next.
    makeEngine(shippedScreensPack());
    reachTitle([&](PPManager& p) {
      if (c.cleared43) p.SetInt(PPKey::ClearStg("4-3"), 1);
      if (c.trueEnd) p.SetInt(PPKey::Clear_trueEnd, 1);
      if (c.reviewShown) p.SetInt(PPKey::review_popup, 1);
    });
    // The true ending decides before stage 4-3: the last case has both saved and still shows
    // "bg3".
    EXPECT_EQ(title().titlePicture(), c.picture);
    EXPECT_EQ(extraButton()->activeSelf(), c.extra);
    EXPECT_EQ(find("/Canvas/Panel_GameUIlTop/Review")->activeSelf(), c.review);
    // Showing the prompt also saves that it was shown. In the third case the mark starts unset and
    // reads 1 here, which is why the fourth case shows no prompt; without the true ending it stays
    // 0.
    EXPECT_EQ(prefs().GetInt(PPKey::review_popup), c.trueEnd ? 1 : 0);
  }
}

TEST_F(TitleScreen, ThePictureButtonCyclesTheThreePictures) {
  reachTitle();
  // A fresh save starts on "bg1", so the first press gives "bg2" and the third wraps round to
  // "bg1".
  const char* expected[] = {"bg2", "bg3", "bg1"};
  for (const char* picture : expected) {
    title().changeTitleBg();
    EXPECT_EQ(title().titlePicture(), picture);
  }
}

TEST_F(TitleScreen, TheEffectSkipRevealsTheButtonsAndStartsTheMusic) {
  reachTitle();
  EXPECT_EQ(audio().PlayBGMName(), "bgm_title");
  engine::GameObject* catcher = find("/Canvas/Panel_GameUIlMiddle/TitleTap");
  ASSERT_TRUE(catcher->activeSelf());
  tap(*catcher);
  // Read right after the tap: the buttons are fully visible at once, while the object that caught
  // the tap needs a moment more to go.
  EXPECT_FLOAT_EQ(find("/Canvas/Panel_GameUIlMiddle/CameraUI/BtnSet")->getComponent<engine::AlphaGroup>()->alpha(), 1);
  seconds(0.45);
  EXPECT_FALSE(catcher->activeSelf());
  EXPECT_TRUE(find("/Canvas/Panel_GameUIlMiddle/CameraEffect")->activeSelf());
  // The button set's own fade was stopped: no second flash follows.
  seconds(3);
  EXPECT_EQ(find("/Canvas/Panel_GameUIlBottom")->childCount(), 1u);
}

TEST_F(TitleScreen, StageSelectOffersTheClearedStagesAndTheFirstUncleared) {
  // Stage 0-2 is left out on purpose. It is the first uncleared stage and so is offered, and 0-3
  // is offered because it is cleared, although it lies behind the gap.
  reachTitle([](PPManager& p) {
    p.SetInt(PPKey::ClearStg("0-1"), 1);
    p.SetInt(PPKey::ClearStg("0-3"), 1);
  });
  StageSelectManager& select = openStageSelect();
  EXPECT_EQ(audio().PlayBGMName(), "bgm_stageselect");
  for (const auto& stage : GlobalData::StageMapping) {
    const bool offered = stage.code == "0-1" || stage.code == "0-2" || stage.code == "0-3";
    EXPECT_EQ(select.StagePicture(stage.code)->activeSelf(), offered) << stage.code;
  }
  select.Button_Close_Clicked();
  seconds(0.3);
  // The view is destroyed on closing, so `select` must not be used after this wait.
  EXPECT_EQ(engine().findObjectOfType<StageSelectManager>(), nullptr);
  EXPECT_EQ(audio().PlayBGMName(), "bgm_title");
  EXPECT_FALSE(title().SubView->activeSelf());
  EXPECT_TRUE(title().goBtnSet->activeSelf());
}

TEST_F(TitleScreen, AFreshStageSelectOffersOnlyTheFirstStageAndStartsIt) {
  reachTitle();
  StageSelectManager& select = openStageSelect();
  int offered = 0;
  // Each active picture adds 1, so the sum is the number of stages offered.
  for (const auto& stage : GlobalData::StageMapping) offered += select.StagePicture(stage.code)->activeSelf();
  EXPECT_EQ(offered, 1);
  tap(*select.StagePicture("0-1"));
  EXPECT_EQ(AppManager::instance()->appgamemode, enumGameMode::MainStory);
  // The code "0-1" is split into chapter 0 and stage 1.
  EXPECT_EQ(AppManager::instance()->iPlayingChap, 0);
  EXPECT_EQ(AppManager::instance()->iPlayingStg, 1);
  EXPECT_TRUE(reach("Game"));
}

TEST_F(TitleScreen, ContinueWithAStoredStageThatNamesNoStageLogsOnceAndStartsTheFirst) {
  // The stored text has the form of a stage code but is not in the stage list, so continuing falls
  // back to 0-1 instead of failing.
  reachTitle([](PPManager& p) { p.SetString(PPKey::playedStage, "9-9"); });
  title().openMenu("Game");
  EXPECT_EQ(loggedCount("names no stage"), 1);
  EXPECT_EQ(AppManager::instance()->iPlayingChap, 0);
  EXPECT_EQ(AppManager::instance()->iPlayingStg, 1);
  // The start button is closed as soon as the game is on its way, so it cannot be pressed again
  // during the scene change.
  EXPECT_FALSE(find("/Canvas/Panel_GameUIlMiddle/CameraUI/BtnSet/Button_Start")->getComponent<engine::Button>()->interactable());
  EXPECT_TRUE(reach("Game"));
}

TEST_F(TitleScreen, ContinueResumesTheInterruptedStage) {
  // Both keys are set to different stages to show which one wins: the interrupted "3-2" is resumed
  // as chapter 3, stage 2, and "2-3" is ignored.
  reachTitle([](PPManager& p) {
    p.SetString(PPKey::playingStage, "3-2");
    p.SetString(PPKey::playedStage, "2-3");
  });
  title().openMenu("Game");
  EXPECT_EQ(AppManager::instance()->iPlayingChap, 3);
  EXPECT_EQ(AppManager::instance()->iPlayingStg, 2);
}

TEST_F(TitleScreen, PlainViewsAndTheMenuOpenAndCloseInTheViewFrame) {
  reachTitle();
  // "Credits" is an object already in the scene below the view frame: opening and closing just
  // switch it on and off, and the menu button and the button set trade places.
  title().openMenu("Credits");
  frames(1);
  EXPECT_EQ(title().strActiveMenu, "Credits");
  EXPECT_TRUE(find("/Canvas/SubView/Credits")->activeSelf());
  EXPECT_TRUE(title().goMenuButton->activeSelf());
  EXPECT_FALSE(title().goBtnSet->activeSelf());
  title().closeMenu();
  EXPECT_FALSE(find("/Canvas/SubView/Credits")->activeSelf());
  EXPECT_FALSE(title().goMenuButton->activeSelf());
  EXPECT_TRUE(title().goBtnSet->activeSelf());

  // "Menu" is a template view instead, made when opened and reported by openTemplateView().
  title().openMenu("Menu");
  frames(1);
  ASSERT_EQ(title().openTemplateView(), "Menu");
  // The menu is closed by a message to its own object, not by closeMenu(). The title must still
  // notice, clear the view's name and hide the frame, which takes a moment.
  engine().send(*title().goMenu, "destroyObj", {});
  seconds(0.4);
  EXPECT_EQ(title().openTemplateView(), "");
  EXPECT_FALSE(title().SubView->activeSelf());

  // A name that is no view changes nothing.
  title().openMenu("");
  title().openMenu("NoSuchView");
  EXPECT_TRUE(logged("no view \"NoSuchView\""));
  EXPECT_TRUE(title().goBtnSet->activeSelf());
}

TEST_F(TitleScreen, TheResultScreenAfterChapterZeroShowsItsPictureAndSound) {
  reachTitle();
  // The result screen shows the chapter before the current one: with chapter 1, stage 1 set here,
  // the picture must be "clear_cat_0".
  AppManager::instance()->iPlayingChap = 1;  // the next-stage step has moved on
  AppManager::instance()->iPlayingStg = 1;
  const size_t before = backend().events().size();
  SceneLoadManager::Instance()->LoadScene("Result", 2.0f);
  // The scene change is asked for with 2.0 instead of the usual 0.8, so the wait is given 8 s.
  ASSERT_TRUE(reach("Result", 8));
  frames(2);
  EXPECT_NE(played(before).find("SE/clear"), std::string::npos);
  auto* result = engine().findObjectOfType<ResultManager>();
  EXPECT_EQ(result->goClear->getComponent<engine::Image>()->spritePath, "Gallery/clear_cat_0");
  result->goNextStage();
  // Only the request for the next scene is checked; the test does not wait for the game to load.
  EXPECT_EQ(SceneLoadManager::Instance()->GetNextSceneName(), "Game");
}

}  // namespace
}  // namespace game::screens_testing
