// The view switch button and the ray block switches on the fixture game
// scene.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/stage/components/SitenkirikaeManager.h"
#include "game/stage/components/TapControl.h"
#include "tests/game/stagecomponents/StageComponentsTestSupport.h"

namespace game::stage_testing {
namespace {

class ViewSwitch : public StageComponentsTest {
 protected:
  // The switch button of the move bar (shown as between talks), carrying
  // the view switch.
  engine::GameObject* switchButton() {
    // With a stage script, the script's own check brings up the move bar. Without one the bar is
    // activated by hand, so the button can still be tested.
    if (script) {
      script->chkSitenMoveBtn();
    } else {
      talk->goMove->setActive(true);
    }
    engine::GameObject* button = talk->goMove->find("moveset/siten");
    // The component is added once only, so a second call does not leave two receivers answering
    // the same message. The frame after it lets a new component start.
    if (!button->getComponent<SitenkirikaeManager>()) button->addComponent<SitenkirikaeManager>();
    frames(1);
    return button;
  }
};

TEST_F(ViewSwitch, StepsThroughTheRoomWithTheShortMoveAndWraps) {
  startGame();
  talk->initTalk();
  script->setObjBg("bg03");
  frames(1);
  // The list order is the step order: from bg03 the button leads to bg04, then bg05, then back to
  // bg03.
  ASSERT_EQ(script->movePossibleSiten, (std::vector<std::string>{"bg03", "bg04", "bg05"}));
  engine::GameObject* button = switchButton();
  EXPECT_EQ(button->getComponent<SitenkirikaeManager>()->GC_GameManager.get(), game);

  for (const char* next : {"bg04", "bg05", "bg03"}) {
    SCOPED_TRACE(next);
    // Cleared each round, so a vir_MoveViewAfter found below belongs to this move and not to the
    // one before.
    script->calls.clear();
    engine().send(*button, "ctrlSitenMove");
    // Half a second to black, the view changes, half a second back.
    seconds(0.4);
    // The checks straddle the swap: at 0.4 s the old view is still up, at 0.6 s the new one is in
    // place, and by 1.1 s the fade back has ended and the after hook has run.
    EXPECT_NE(view()->name(), std::string(next) + "(Clone)");
    seconds(0.2);
    EXPECT_EQ(view()->name(), std::string(next) + "(Clone)");
    EXPECT_FALSE(script->called("vir_MoveViewAfter"));
    seconds(0.5);
    EXPECT_TRUE(script->called("vir_MoveViewAfter"));
  }
  // The view left behind is gone.
  EXPECT_EQ(game->GetPanel(InstPosPanel::Panel_GameUIlMiddle)->findChild("bg05(Clone)"), nullptr);
}

TEST_F(ViewSwitch, AnEmptyRoomListMovesNowhere) {
  startGame();
  talk->initTalk();
  engine::GameObject* button = switchButton();
  engine::GameObject* before = view();
  script->movePossibleSiten.clear();
  script->calls.clear();
  engine().send(*button, "ctrlSitenMove");
  // A whole move takes about one second, so any move that had started would show by now.
  seconds(1.5);
  EXPECT_EQ(view(), before);
  // Not even the move's first step ran.
  EXPECT_FALSE(script->called("vir_MoveViewBefore"));
}

TEST_F(ViewSwitch, WithoutAStageScriptTheSwitchLogsAndStays) {
  // Removed before the game starts, so the scene comes up without a script and switchButton takes
  // its other branch.
  StageScriptRegistry::instance().remove("Stg_1_2");
  startGame(1);
  engine::GameObject* button = switchButton();
  size_t mark = engine::Log::historyMark();
  engine().send(*button, "ctrlSitenMove");
  seconds(1.5);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no stage script on \"SceneManager\""));
}

TEST_F(ViewSwitch, TapControlShowsAndHidesTheRayBlock) {
  startGame(1);
  engine::GameObject* animation = engine().createObject("DoorAnimation", game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
  animation->addComponent<TapControl>();
  engine::GameObject* block = game->goRayBloack.get();
  ASSERT_NE(block, nullptr);
  // The repeated true shows that blocking twice changes nothing and that a single setTapOK still
  // releases the block, since calls are not counted.
  for (bool ng : {false, true, true, false}) {
    engine().send(*animation, ng ? "setTapNG" : "setTapOK");
    EXPECT_EQ(block->activeSelf(), ng);
  }
}

TEST_F(ViewSwitch, TapControlOutsideTheGameSceneLogsOneLine) {
  // The game is not started here, so there is no ray block to find. The log line names the object
  // by its path.
  engine::GameObject* animation = engine().createObject("Animation");
  animation->addComponent<TapControl>();
  size_t mark = engine::Log::historyMark();
  engine().send(*animation, "setTapNG");
  EXPECT_TRUE(engine::Log::containsSince(mark, "TapControl on /Animation: no ray block"));
}

}  // namespace
}  // namespace game::stage_testing
