// The talk interpreter on the fixture scene: the first talk, a talk played
// row by row through taps, "TalkCommon" talks, end rows, the moves before a
// row, the next-stage step and names found nowhere.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "game/effects/EffectManager.h"
#include "game/talk/GameCharaBlink.h"
#include "game/app/PPKey.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

// Table lines as typed: blanks become no-break spaces.
std::string typed(const std::string& line) { return TalkManager::LineOf(line); }

class TalkManagerTest : public StageTest {
 protected:
  TalkManagerTest() {
    // The scene loader of the start-up scene, for the scene changes at the
    // end of a chapter and back to the title.
    engine::GameObject* loader = engine().createObject("SceneLoadManager");
    engine().dontDestroyOnLoad(*loader);
    loader->addComponent<SceneLoadManager>();
    frames(1);
  }
  // Completes the line with one tap, then taps on.
  void tapThrough() {
    tap();
    tap();
  }
  // Completes the last line and taps the step that leaves the scene, without
  // stepping a frame: the scene change destroys the talk manager at the end
  // of the next frame, so the test reads it before calling frames().
  void tapToLeave() {
    tap();
    talk->OnClickWindow();
  }
  bool windowShown() { return talk->goTalkUI->activeSelf(); }
};

TEST_F(TalkManagerTest, TheFirstTalkStartsAfterTheTitleWait) {
  startGame(4.0);
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(game->goRayBloack->activeSelf());
  seconds(0.6);
  EXPECT_TRUE(talk->talking());
  EXPECT_FALSE(game->goRayBloack->activeSelf());
  EXPECT_EQ(talk->stTalkTagName, "s1");
  EXPECT_TRUE(windowShown());
  EXPECT_TRUE(game->goGameForMask->activeSelf());
  EXPECT_FALSE(talk->goMove->activeSelf());
}

TEST_F(TalkManagerTest, ATalkPlaysRowByRowToItsEndThroughTaps) {
  startGame(4.6);
  ASSERT_EQ(talk->currentRow(), 1);
  EXPECT_TRUE(talk->typing());
  EXPECT_NE(shownText(), typed("Hello there"));

  // A tap while typing completes the line and does not advance.
  tap();
  EXPECT_EQ(shownText(), typed("Hello there"));
  EXPECT_FALSE(talk->typing());
  EXPECT_EQ(talk->currentRow(), 1);

  tap();
  EXPECT_EQ(talk->currentRow(), 2);
  EXPECT_TRUE(script->called("vir_chkCustumTag:tagA"));
  finishTyping();
  EXPECT_EQ(shownText(), typed("Second line"));
  EXPECT_EQ(talk->nextType(), enumTextNextType::Next);

  tap();
  EXPECT_EQ(talk->currentRow(), 3);
  EXPECT_EQ(talk->nextType(), enumTextNextType::End);
  finishTyping();
  tap();
  EXPECT_TRUE(script->called("vir_EndTalkOption:s1"));
  EXPECT_FALSE(talk->talking());
  EXPECT_FALSE(windowShown());
  EXPECT_EQ(talk->stTalkTagName, "");
  EXPECT_TRUE(talk->goMove->activeSelf());
  EXPECT_TRUE(talk->goMove->find("moveset")->activeSelf());
  EXPECT_FALSE(game->goGameForMask->activeSelf());
  EXPECT_TRUE(scenePath("Canvas/Panel_GameUIlMiddle/Menu/moveMenuBtn")->activeSelf());
}

TEST_F(TalkManagerTest, RowsShownAgainInTheSameSceneReadNoFile) {
  startGame();
  talk->initTalk();
  auto* effects = engine().find("SceneManager")->getComponent<EffectManager>();
  engine::GameObject* portrait = scenePath("Canvas/Panel_GameUIlMiddle/Chara/chara1");
  ASSERT_TRUE(effects && portrait);
  // A talk, a flash and a new portrait blink, each followed by the release
  // of unused resources that every portrait step makes.
  auto show = [&] {
    talk->ctrAdvTalk("s1", -1);
    for (int row = 0; row < 3; ++row) tapThrough();
    effects->setDispEffect("f");  // the picture "Effect/FlashOne"
    for (GameCharaBlink* old : portrait->getComponents<GameCharaBlink>()) old->destroy();
    portrait->setActive(true);
    portrait->addComponent<GameCharaBlink>();
    frames(2);
    engine().resources().releaseUnused();
  };
  show();
  ASSERT_TRUE(portrait->getComponent<GameCharaBlink>()->running()) << "the fixture portrait has eye frames";
  const size_t accesses = engine().resources().fileSystemAccesses();
  show();
  EXPECT_EQ(engine().resources().fileSystemAccesses(), accesses);
}

TEST_F(TalkManagerTest, ANextTagJumpsIntoTalkCommonAndTheNextTalkReadsTheScriptAgain) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-tap_door", -1);
  EXPECT_FALSE(talk->readingCommon());
  tapThrough();
  EXPECT_TRUE(talk->readingCommon());
  EXPECT_EQ(talk->currentTable(), &talk->tables().common);
  finishTyping();
  EXPECT_EQ(shownText(), typed("Common line"));
  tapThrough();
  EXPECT_EQ(shownText(), typed("Common end"));
  EXPECT_EQ(talk->nextType(), enumTextNextType::End);
  tap();
  EXPECT_FALSE(talk->talking());
  EXPECT_FALSE(talk->readingCommon());

  talk->ctrAdvTalk("s1", -1);
  EXPECT_EQ(talk->currentTable(), &talk->tables().script);
  finishTyping();
  EXPECT_EQ(shownText(), typed("Hello there"));
}

TEST_F(TalkManagerTest, ASharedTalkWhoseNextTagOnlyTheScriptHasGoesBackToTheScript) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-commonback", -1);
  EXPECT_TRUE(talk->readingCommon());
  tapThrough();
  EXPECT_FALSE(talk->readingCommon());
  EXPECT_EQ(talk->currentTable(), &talk->tables().script);
  EXPECT_EQ(talk->foundTag(), "s-after-e");
  finishTyping();
  EXPECT_EQ(shownText(), typed("After"));
}

TEST_F(TalkManagerTest, ANameIsAlsoFoundWithItsEndSuffixAndSuchOneRowTalksCannotBeSkipped) {
  startGame();
  talk->initTalk();
  engine::GameObject* skip = talk->goTalkUI->find("skip");
  engine::GameObject* skipAd = talk->goTalkUI->find("skipAd");
  talk->ctrAdvTalk("s-tap_note", -1);
  EXPECT_EQ(talk->currentRow(), 5);
  EXPECT_EQ(talk->foundTag(), "s-tap_note-e");
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_FALSE(skipAd->activeSelf());
  EXPECT_EQ(talk->nextType(), enumTextNextType::End);
  tapThrough();
  EXPECT_FALSE(talk->talking());
}

TEST_F(TalkManagerTest, AnEndRowWithANextTagGoesOnWithThatTalk) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-chain", -1);
  tapThrough();
  EXPECT_EQ(talk->currentRow(), 9);
  EXPECT_EQ(talk->nextType(), enumTextNextType::End);
  tapThrough();
  EXPECT_EQ(talk->currentRow(), 10);
  EXPECT_TRUE(talk->talking());
  EXPECT_FALSE(script->called("vir_EndTalkOption:s-chain"));
  tapThrough();
  EXPECT_TRUE(script->called("vir_EndTalkOption:s-chain"));
  EXPECT_FALSE(talk->talking());
}

TEST_F(TalkManagerTest, AMoveBarLockKeepsTheMoveButtonsHiddenForOneTalkEnd) {
  startGame();
  talk->initTalk();
  engine::GameObject* moveset = talk->goMove->find("moveset");
  moveset->setActive(false);
  talk->bMoveBtnLock = true;
  talk->ctrAdvTalk("s-tap_note", -1);
  tapThrough();
  EXPECT_FALSE(moveset->activeSelf());
  EXPECT_FALSE(talk->bMoveBtnLock);
  talk->ctrAdvTalk("s-tap_note", -1);
  tapThrough();
  EXPECT_TRUE(moveset->activeSelf());
}

TEST_F(TalkManagerTest, TheStageScriptMayTakeOverTheEndOfATalk) {
  startGame();
  talk->initTalk();
  script->takenEnds.insert("s-custom-e");
  talk->ctrAdvTalk("s-custom", -1);
  tapThrough();
  EXPECT_TRUE(script->called("vir_EndTalkOption:s-custom-e"));
  // The engine's clean-up did not run.
  EXPECT_TRUE(talk->talking());
  EXPECT_TRUE(windowShown());
}

TEST_F(TalkManagerTest, ATaggedRowWithAViewMovesThereFirst) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-kitchen", -1);
  EXPECT_TRUE(talk->movingToRowView());
  EXPECT_NE(talk->currentRow(), 12);
  seconds(2.2);
  EXPECT_EQ(view()->name(), "bg08(Clone)");
  EXPECT_EQ(talk->currentRow(), 12);
  EXPECT_FALSE(talk->movingToRowView());
  EXPECT_EQ(script->movePossibleSiten, std::vector<std::string>{"bg08"});
}

TEST_F(TalkManagerTest, ATapOntoARowWithAViewBuildsItAndShowsTheRowOnce) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-move", -1);
  tapThrough();
  // The view is built behind the cover of the row's fade, then the row shows.
  seconds(4.5);
  EXPECT_EQ(view()->name(), "bg08(Clone)");
  EXPECT_EQ(talk->currentRow(), 12);
  seconds(3);
  EXPECT_EQ(talk->currentRow(), 12);
}

TEST_F(TalkManagerTest, ANameFoundNowhereStopsTheStepWithoutReadingARow) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-nowhere", -1);
  EXPECT_TRUE(talk->stoppedOnMissingTag());
  EXPECT_FALSE(talk->readingCommon());
  EXPECT_EQ(talk->currentRow(), 1);
  EXPECT_EQ(talk->currentTag(), "");
  EXPECT_TRUE(engine::Log::contains("no talk >> s-nowhere"));
  // The talk ends there and the player may explore again.
  EXPECT_FALSE(windowShown());
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(talk->goMove->activeSelf());
  EXPECT_FALSE(game->goGameForMask->activeSelf());
  // The next talk is found as usual.
  talk->ctrAdvTalk("s-tap_door", -1);
  EXPECT_FALSE(talk->stoppedOnMissingTag());
  EXPECT_EQ(talk->currentRow(), 4);
}

TEST_F(TalkManagerTest, TheNextStageInsideAChapterSavesTheKeysAndReloadsTheGameScene) {
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-go", -1);
  EXPECT_EQ(talk->nextType(), enumTextNextType::StageEnd);
  SM_Game* oldGame = game;
  tapToLeave();
  EXPECT_EQ(prefsManager->GetInt(PPKey::ClearStg("1-2")), 1);
  EXPECT_EQ(prefsManager->GetString(PPKey::playedStage), "1-3");
  EXPECT_EQ(appManager->iPlayingStg, 3);
  EXPECT_TRUE(talk->leavingScene());
  talk->nextScene("2-1");  // a second request is ignored
  EXPECT_EQ(appManager->iPlayingStg, 3);
  frames(4);
  bind();
  EXPECT_NE(game, oldGame);
  // The new scene records the stage entered.
  EXPECT_EQ(prefsManager->GetString(PPKey::playingStage), "1-3");
}

TEST_F(TalkManagerTest, TheNextStageAfterAChaptersThirdStageRecordsTheStagePlayed) {
  appManager->iPlayingStg = 3;
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-go", -1);
  tapThrough();
  EXPECT_EQ(prefsManager->GetInt(PPKey::ClearStg("1-3")), 1);
  EXPECT_EQ(prefsManager->GetString(PPKey::playedStage), "1-3");
  EXPECT_EQ(prefsManager->GetString(PPKey::playingStage, "unset"), "");
  EXPECT_EQ(appManager->iPlayingChap, 2);
  EXPECT_EQ(appManager->iPlayingStg, 1);
  frames(2);
  EXPECT_EQ(engine().activeScene().name(), "Result");
}

TEST_F(TalkManagerTest, AnAbackRowReturnsToTheTitleOnce) {
  appManager->appgamemode = enumGameMode::MainStory;
  startGame();
  talk->initTalk();
  talk->ctrAdvTalk("s-back", -1);
  EXPECT_EQ(talk->nextType(), enumTextNextType::AfterEnd);
  tapToLeave();
  EXPECT_TRUE(talk->leavingScene());
  EXPECT_EQ(appManager->appgamemode, enumGameMode::MainStory);
  // The next-stage step is one-shot with it.
  talk->nextScene("1-3");
  EXPECT_FALSE(prefsManager->HasKey(PPKey::ClearStg("1-2")));
  frames(3);
  EXPECT_EQ(engine().activeScene().name(), "Title");
}

TEST_F(TalkManagerTest, NextTypesFollowTheSearchAndNextTags) {
  startGame();
  talk->initTalk();
  struct Case {
    const char* command;
    const char* next;
    enumTextNextType type;
  };
  const Case cases[] = {
      {"s2", "l-1", enumTextNextType::Lime},          {"s2", "csv2-1", enumTextNextType::StageEnd},
      {"s2-e", "ig-item01", enumTextNextType::End},   {"s2", "ig-item01", enumTextNextType::Next},
      {"s2", "chaptitle@s3", enumTextNextType::End},  {"s2", "aback", enumTextNextType::AfterEnd},
      {"s-bg04_hikidashi_shake", "s2", enumTextNextType::End}, {"e", "", enumTextNextType::End},
      {"e", "s4", enumTextNextType::End},             {"s2", "s3", enumTextNextType::Next},
      {"", "s3", enumTextNextType::Next},             {"s-shake", "", enumTextNextType::Next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " / " + c.next);
    talk->setRowTags(c.command, c.next);
    talk->CheckTextNextType(1);  // row 1 asks no question
    EXPECT_EQ(talk->nextType(), c.type);
  }
  EXPECT_TRUE(talk->chapterTitlePending());
  EXPECT_EQ(talk->chapterTitleAfter(), (std::vector<std::string>{"chaptitle", "s3"}));
}

}  // namespace
}  // namespace game::stage_testing
