// The game scene start and the stage base on the fixture scene: attaching
// the stage script, hotspot taps, views and their records, the view switch.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/PPKey.h"
#include "game/app/ui/BtnMng.h"
#include "game/effects/EffectManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

TEST_F(StageTest, SceneStartAttachesTheStageScriptAndBuildsTheFirstViewWithItsRecord) {
  // One second instead of the default five: the scene is built, but the first talk has not
  // started, which the ray block check at the end relies on.
  startGame(1);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(game->StageBase.get(), script);
  EXPECT_EQ(game->strOldScriptName, "Stg_1_2");
  EXPECT_EQ(GlobalData::sPlayingCsvName, "1-2");
  EXPECT_EQ(script->calls.front(), "vir_Awake");
  EXPECT_TRUE(script->called("setManualSEOpt"));
  EXPECT_TRUE(script->called("vir_Start"));
  EXPECT_EQ(script->listBgGroup.size(), 16u);
  EXPECT_EQ(game->ItemData.text(0, 0), "item15");

  // Row 0 of the script: the first view and its custom tag.
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->name(), "bg01(Clone)");
  EXPECT_EQ(view()->siblingIndex(), 0);
  EXPECT_TRUE(script->called("vir_chkCustumTag:first"));
  EXPECT_TRUE(script->called("setBgOpt:bg01"));
  EXPECT_EQ(script->movePossibleSiten, (std::vector<std::string>{"bg01", "bg02"}));
  // Only the first row of the stage counts.
  const StageBase::ViewRecord expected{{"ow_box", true}, {"ow_lamp", true}, {"tap_bg01_item15", true}};
  // The whole record is compared, so a name taken from a later row of the table would fail here as
  // well as a missing one.
  EXPECT_EQ(script->dicBgActive.at("bg01"), expected);
  EXPECT_TRUE(view()->find("ow_box")->activeSelf());

  EXPECT_EQ(prefsManager->GetString(PPKey::playingStage), "1-2");
  // The fallback "unset" tells a key stored as empty text from a key that was not stored at all.
  EXPECT_EQ(prefsManager->GetString(PPKey::playedStage, "unset"), "");
  // The ray block stays up until the first talk.
  EXPECT_TRUE(game->goRayBloack->activeSelf());
}

TEST_F(StageTest, EndingAndBonusStagesLeaveTheStageKeysAlone) {
  for (const char* code : {"1-4", "1-5", "6-3", "6-4", "6-5"}) EXPECT_TRUE(SM_Game::KeepsProgressKeys(code)) << code;
  for (const char* code : {"1-2", "4-2", "6-2", "0-1"}) EXPECT_FALSE(SM_Game::KeepsProgressKeys(code)) << code;
}

TEST_F(StageTest, AnUnknownStageScriptNameAttachesNothingAndLogsOneLine) {
  // Has to come before the scene loads, because the script is looked up by name and attached
  // during the scene start.
  StageScriptRegistry::instance().remove("Stg_1_2");
  startGame(1);
  EXPECT_EQ(script, nullptr);
  EXPECT_FALSE(game->StageBase);
  EXPECT_TRUE(engine::Log::contains("no stage script >> Stg_1_2"));
  // The talk engine still starts without a script.
  seconds(4);
  EXPECT_TRUE(talk->talking());
}

TEST_F(StageTest, HotspotButtonsRouteTheirTapByName) {
  startGame();
  // Puts the opening talk's state away, so that the tag and row read below can only come from the
  // tap.
  talk->initTalk();
  // A talk hotspot, through its button.
  view()->find("tap_door")->getComponent<BtnMng>()->OnPointerClick();
  frames(1);
  EXPECT_TRUE(script->called("vir_bgTap:tap_door"));
  EXPECT_TRUE(script->called("vir_chkTapSE:tap_door"));
  // The recording script has no handled taps here, so vir_bgTap returns false and the tap goes on
  // to the talk named "s-" plus the hotspot's name.
  EXPECT_EQ(talk->stTalkTagName, "s-tap_door");
  EXPECT_EQ(talk->currentRow(), 4);

  // An item hotspot: the talk state is reset and the hotspot stays hidden.
  engine::GameObject* item = view()->find("tap_bg01_item15");
  item->getComponent<BtnMng>()->OnPointerClick();
  frames(1);
  EXPECT_TRUE(script->called("vir_chkTapSE:tap_bg01_item15"));
  EXPECT_FALSE(talk->talking());
  EXPECT_FALSE(item->activeSelf());
  // The record has to change along with the object: views are rebuilt from it, and a stale true
  // would bring the collected item back.
  EXPECT_FALSE(script->dicBgActive.at("bg01").at("tap_bg01_item15"));
}

TEST_F(StageTest, TapSoundAndTalkDependOnTheHotspotName) {
  startGame();
  struct Case {
    const char* name;
    bool handledByScript;
    bool soundChecked;  // the default tap sound is considered
    bool talk;
  };
  // A tap the script handles stops there, with neither sound check nor talk. Of the others, the
  // two names starting with "bg" reach the tap sound hook, while "tap_chair_vodaz" and "window" go
  // to the talk without it.
  const Case cases[] = {
      {"tap_handled", true, false, false},  {"tap_chair_vodaz", false, false, true},
      {"bg_vodaz", false, true, true},      {"bg01_shelf", false, true, true},
      {"window", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk->initTalk();
    script->calls.clear();
    if (c.handledByScript) script->handledTaps.insert(c.name);
    engine::GameObject* hotspot = engine().createObject(c.name);
    // The mark limits the log search to this case, so lines logged by the scene start or by
    // earlier cases cannot satisfy it.
    size_t mark = engine::Log::historyMark();
    script->bgTap(hotspot);
    EXPECT_TRUE(script->called(std::string("vir_bgTap:") + c.name));
    EXPECT_EQ(script->called(std::string("vir_chkTapSE:") + c.name), c.soundChecked);
    // None of these names has a talk: the lookup tells that it was tried.
    EXPECT_EQ(engine::Log::containsSince(mark, std::string("no talk >> s-") + c.name), c.talk);
    hotspot->destroy();
  }
  // The character is the part after "tap_chair_"; a name without that prefix gives an empty string
  // even if it ends in a character's name.
  EXPECT_EQ(StageBase::chkCharaTalkMember("tap_chair_vurizi"), "vurizi");
  EXPECT_EQ(StageBase::chkCharaTalkMember("bg_vodaz"), "");
}

TEST_F(StageTest, RoomAndMapLookups) {
  startGame(1);
  EXPECT_EQ(script->chkBgGroupName("bg32"), "bathroom");
  EXPECT_EQ(script->chkBgGroupName("bg28"), "");
  // Without an argument the lookup uses the view on screen, bg01 at this point, which belongs to
  // the entrance.
  EXPECT_EQ(script->chkBgGroupName(), "entrance");
  EXPECT_EQ(StageBase::chkMapGroup("attic"), "map_4");
  EXPECT_EQ(StageBase::chkMapGroup("basement"), "map_3");
  EXPECT_EQ(StageBase::chkMapGroup("garden"), "");
}

TEST_F(StageTest, TheViewSwitchStepsThroughTheRoomAndWraps) {
  const std::vector<std::string> living{"bg03", "bg04", "bg05"};
  EXPECT_EQ(StageBase::nextSitenOf(living, "bg03"), "bg04");
  EXPECT_EQ(StageBase::nextSitenOf(living, "bg04"), "bg05");
  EXPECT_EQ(StageBase::nextSitenOf(living, "bg05"), "bg03");
  // A view that is not in the room's list leads to the first one, and an empty list gives an empty
  // name instead of an index out of range.
  EXPECT_EQ(StageBase::nextSitenOf(living, "bg28"), "bg03");
  EXPECT_EQ(StageBase::nextSitenOf({}, "bg03"), "");

  startGame();
  // The move runs behind the whole-screen fade of the effect manager.
  ASSERT_TRUE(script->GC_EffectManager);
  ASSERT_TRUE(script->GC_EffectManager->fmAll);
  talk->initTalk();
  script->calls.clear();
  script->ctrlSitenMove();
  // The checks fall at 0.5, 1.1 and 2.2 seconds after the move starts: still the old view while
  // the screen darkens, then the new view with the on-black hook called, and last the after hook
  // once the fade has cleared.
  seconds(0.5);
  EXPECT_EQ(view()->name(), "bg01(Clone)");
  seconds(0.6);
  EXPECT_EQ(view()->name(), "bg02(Clone)");
  EXPECT_TRUE(script->called("vir_MoveViewOnBlack"));
  EXPECT_FALSE(script->called("vir_MoveViewAfter"));
  seconds(1.1);
  EXPECT_TRUE(script->called("vir_MoveViewAfter"));
  // Only one background at a time.
  EXPECT_EQ(game->GetPanel(InstPosPanel::Panel_GameUIlMiddle)->findChild("bg01(Clone)"), nullptr);
}

TEST_F(StageTest, ACancelledMoveChangesNothing) {
  startGame();
  script->cancelMoves = true;
  script->calls.clear();
  script->moveView("bg02");
  // Longer than the 2.2 seconds in which an uncancelled move completes, so a late view change or
  // hook would show up in the exact list below.
  seconds(3);
  EXPECT_EQ(view()->name(), "bg01(Clone)");
  EXPECT_EQ(script->calls, std::vector<std::string>{"vir_MoveViewBefore"});
}

TEST_F(StageTest, TheViewSwitchIsGreyInOneViewRoomsAndLockedViews) {
  startGame();
  engine::GameObject* grey = talk->goMove->find("moveset/sitenGray");
  engine::GameObject* siten = talk->goMove->find("moveset/siten");
  // Locks are keyed by the object's name, with "(Clone)", whereas setObjBg and dicBgActive take
  // the plain view name.
  script->dicSitenLock["bg11(Clone)"] = true;
  struct Case {
    const char* view;
    bool greyed;
  };
  for (const Case c : {Case{"bg08", true}, Case{"bg03", false}, Case{"bg11", true}, Case{"bg12", false}}) {
    SCOPED_TRACE(c.view);
    script->setObjBg(c.view);
    // The buttons are set from the view on screen, so this has to follow setObjBg.
    script->chkSitenMoveBtn();
    EXPECT_EQ(grey->activeSelf(), c.greyed);
    EXPECT_EQ(siten->activeSelf(), !c.greyed);
    EXPECT_TRUE(talk->goMove->activeSelf());
  }
}

TEST_F(StageTest, OverwritesInAViewSurviveLeavingAndComingBack) {
  startGame();
  // The record starts with ow_box true, so this changes an existing entry. The two calls after it
  // use names that are not in the record: switching one on adds it, switching one off adds
  // nothing.
  script->makeBgOverWrite("ow_box", false);
  script->makeBgOverWrite("ow_new", true);  // a name that has no object is still recorded
  script->makeBgOverWrite("ow_unrecorded", false);
  EXPECT_FALSE(view()->find("ow_box")->activeSelf());
  script->setObjBg("bg02");
  frames(1);
  script->setObjBg("bg01");
  frames(1);
  // The view has been left and entered again, and its table says ow_box is shown, so the hidden
  // state can only come from the record.
  EXPECT_FALSE(view()->find("ow_box")->activeSelf());
  EXPECT_TRUE(view()->find("ow_lamp")->activeSelf());
  const StageBase::ViewRecord& record = script->dicBgActive.at("bg01");
  EXPECT_FALSE(record.at("ow_box"));
  EXPECT_TRUE(record.at("ow_new"));
  // Uses count because at() would throw for a name that is not there.
  EXPECT_EQ(record.count("ow_unrecorded"), 0u);
  // A view without an activation table gets an empty record, and says so once.
  EXPECT_TRUE(script->dicBgActive.at("bg02").empty());
  EXPECT_TRUE(engine::Log::contains("table CsvJP/BgActiveData/bg02: missing; the view shows no overwrite objects"));
}

TEST_F(StageTest, AnEmptyPartOfAJoinedListNamesNothingNotTheView) {
  startGame();
  // Names are joined by "-" after the "off-" prefix, so these lists split into empty parts:
  // "off-ow_box--" holds ow_box and then nothing. If an empty name resolved to the view itself,
  // the whole background would be switched off.
  for (const char* names : {"off-", "off-ow_box--", "off-ow_box-"}) {
    script->setOFFBgObj(names);
    EXPECT_TRUE(view()->activeSelf()) << names;
  }
  EXPECT_FALSE(view()->find("ow_box")->activeSelf());
  script->setONBgObj("ow_box-");
  EXPECT_TRUE(view()->find("ow_box")->activeSelf());
}

TEST_F(StageTest, AnAnimatedOverwriteHoldsTheRayBlockForItsLength) {
  startGame();
  engine::GameObject* box = view()->find("ow_box");
  // Hides the box at once, without animation, so that the animated call below has something to
  // show.
  script->makeBgOverWrite("ow_box", false);
  script->makeBgOverWrite("ow_box", true, true, 0.5f);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_TRUE(game->goRayBloack->activeSelf());
  // 0.6 seconds is 12 frames of 0.05, just past the 0.5 second animation.
  seconds(0.6);
  EXPECT_FALSE(game->goRayBloack->activeSelf());
  EXPECT_TRUE(script->called("vir_bgOverWriteAfter"));

  script->makeBgOverWrite("ow_box", false, true, 0.5f);
  // When hiding with animation, the record turns false immediately while the object stays active
  // until the animation ends. Leaving the view halfway therefore still keeps the final state.
  EXPECT_FALSE(script->dicBgActive.at("bg01").at("ow_box"));
  EXPECT_TRUE(box->activeSelf());
  seconds(0.6);
  EXPECT_FALSE(box->activeSelf());
  // The single call is the one from the animated showing; neither the animated hiding nor the
  // immediate change adds another.
  EXPECT_EQ(script->count("vir_bgOverWriteAfter"), 1);
}

TEST_F(StageTest, AMissingViewTemplateLeavesNoViewAndOneLogLine) {
  startGame(1);
  script->setObjBg("bg77");
  // The old background is gone too: a failed lookup does not leave bg01 in place, so code that
  // uses the view must cope with null.
  EXPECT_EQ(view(), nullptr);
  EXPECT_TRUE(engine::Log::contains("no background >> bg77"));
}

}  // namespace
}  // namespace game::stage_testing
