// The game scene's walkthrough commands on the stage fixtures
// (tests/fixtures/stage, stage 1-4): what they pass on, and the one line each
// failure prints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "tests/apps/WalkCommandTest.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace {

class StageCommands : public player_testing::WalkCommandTest {
 protected:
  // Only these two names get PlainStage as their stage script. Stage 9-1 is left out, which the
  // case expecting "no stage script is attached" relies on.
  StageCommands() : WalkCommandTest("stagecmd", {"Stg_1_4", "t-1"}) {}
  void SetUp() override {
    // The base goes first: it sets scratch_, from which start() builds the path of the stored
    // values, and registers the stage scripts.
    WalkCommandTest::SetUp();
    start("Init");
  }
};

TEST_F(StageCommands, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  // Stage 1-4 shows the view bg06; its talk "s1" starts 4.5 s in, with a
  // flash on its first row.
  const std::string inTalk = "start stage 1-4\nwait 4.6\n";
  // In a script of several lines the earlier ones have to pass, because the message wanted comes
  // from the last. With two "expect effect FlashOne" checks, the first sees the flash; "advance"
  // is then the first action after a check and opens a new window, so the second finds no picture.
  const std::vector<Case> cases{
      {"expect talk s1", "no game scene is running (scene \"Init\" has no SceneManager with a talk engine)"},
      {"hotspot tap_door", "no game scene is running"},
      {"start stage 1", "\"1\" is not a stage code CHAPTER-STAGE"},
      {"start stage 1-x", "\"1-x\" is not a stage code"},
      {"start side \"\"", "a side story needs a name"},
      // Views and hotspots.
      {"start stage 1-4\nhotspot tap_window", "the view \"bg06\" has no object \"tap_window\""},
      {"start stage 9-1\nhotspot tap_door", "no stage script is attached, so there is no view"},
      {"start stage 1-4\nexpect view bg01", "the view is \"bg06\""},
      {inTalk + "hotspot tap_clock",
       "the pointer at (640.0, 360.0) was taken by /Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow"},
      // Talks and rows.
      {"start stage 1-4\nexpect talk s1", "no talk runs"},
      {"start stage 1-4\nadvance", "the talk window is not shown"},
      {"start stage 1-4\nadvance 0", "N must be a whole number >= 1, found \"0\""},
      {inTalk + "expect no-talk", "the talk \"s1\" is at table CsvJP/MainStory/1-4, row 1 (\"s1\")"},
      {inTalk + "expect talk s-tap_door", "the talk \"s1\" is at table CsvJP/MainStory/1-4, row 1"},
      {inTalk + "advance 2\nexpect row s1", "the row shown is table CsvJP/MainStory/1-4, row 2 (no search tag)"},
      {inTalk + "talk-until-idle 0.1", "after 0.10 s the talk \"s1\" is at table CsvJP/MainStory/1-4, row 1"},
      {inTalk + "talk-until-idle -1", "MAX_SECONDS must be a number of seconds > 0"},
      // Effect pictures: only those made since the first action after the last check.
      {"start stage 1-4\nwait 1\nexpect effect FlashOne", "no effect picture was shown"},
      {inTalk + "expect effect attack", "the effect pictures shown were \"FlashOne\""},
      {inTalk + "expect effect FlashOne\nadvance\nexpect effect FlashOne", "no effect picture was shown"},
      // Talks by name, and sounds that must not play.
      {"start talk s1", "no game scene is running"},
      {"start stage 1-4\nstart talk s-nowhere",
       "the talk \"s-nowhere\" did not start\n    [talk] ctrAdvTalk ::: no talk >> s-nowhere"},
  };
  for (const Case& c : cases) {
    // Each case needs a new session: those that want "no game scene is running" would fail if an
    // earlier script had left a stage running. start() does not empty the scratch folder, so the
    // cases share one file of stored values.
    start("Init");
    EXPECT_EQ(run(c.script), 1) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

TEST_F(StageCommands, AShownRayBlockBlocksAHotspot) {
  ASSERT_EQ(run("start stage 1-4"), 0) << output_.str();
  engine::GameObject* block = session_->engine().find("/Canvas/Panel_GameUIlTop/RayBlock");
  ASSERT_NE(block, nullptr);
  block->addComponent<engine::Image>();
  block->setActive(true);
  // run() makes a new Walkthrough but keeps the session, so the stage started above still runs and
  // the block stays as it was set.
  EXPECT_EQ(run("hotspot tap_clock"), 1);
  EXPECT_TRUE(printed("the pointer at (640.0, 360.0) was taken by /Canvas/Panel_GameUIlTop/RayBlock")) << output_.str();
  block->setActive(false);
  // With the block hidden the same command gets through, so nothing but the block stopped it
  // before.
  EXPECT_EQ(run("hotspot tap_clock\nexpect talk s-tap_clock-e"), 0) << output_.str();
}

TEST_F(StageCommands, TalkUntilIdleStopsAtAQuestion) {
  // The first talk-until-idle plays the opening talk out before the shelf is tapped. The second
  // meets a question within its 5 seconds and passes, whereas running out of time is a failure, as
  // the 0.1 case above shows.
  EXPECT_EQ(run("start stage 1-4\nwait 4.6\ntalk-until-idle\nhotspot tap_shelf\ntalk-until-idle 5"), 0)
      << output_.str();
  EXPECT_TRUE(printed("ok talk-until-idle 5 (a question waits at table CsvJP/MainStory/1-4, row 9 (\"s-tap_shelf\")"))
      << output_.str();
}

TEST_F(StageCommands, StartTalkPlaysATalkByNameAsAStageScriptDoes) {
  // The view is bg06 until this talk, so finding bg07 at the end shows that its rows took effect
  // and not only that it started.
  EXPECT_EQ(run("start stage 1-4\nwait 4.6\ntalk-until-idle\nstart talk s-tap_door\nexpect talk s-tap_door\n"
                "expect row s-tap_door\ntalk-until-idle\nexpect view bg07"),
            0)
      << output_.str();
  EXPECT_TRUE(printed("ok start talk s-tap_door (table CsvJP/MainStory/1-4, row 4 (\"s-tap_door\"))")) << output_.str();
}

// The sound expectations look at the sounds started since the first action
// after the previous check; "ring NAME" plays the sound effect SE/NAME once.
TEST_F(StageCommands, SoundExpectationsSeeTheSoundsOfTheirWindow) {
  engine::Engine& engine = session_->engine();
  std::shared_ptr<engine::AudioClip> clip = engine.audio().decode("SE/bell", engine::testing::makeWav({}));
  ASSERT_NE(clip, nullptr);
  std::unique_ptr<engine::AudioSource> source = engine.audio().createSource();
  // Built here and not through run(), whose Walkthrough has only the game's commands and would not
  // know "ring".
  player::Walkthrough walkthrough(engine, session_->prefs(), output_, scratch_ / "shots");
  player::addGameCommands(walkthrough);
  walkthrough.addCommand(
      "ring", [&](player::Walkthrough&, const player::WalkCommand&) {
        source->playOneShot(clip);
        return player::StepResult::pass();
      },
      player::CommandInfo{0, 0, "ring"});
  struct Case {
    std::string script;
    int status;
    std::string printed;
  };
  // In the first script both checks after "ring" share one window, as no action lies between them:
  // bell is heard, door is not. "frames 1" then opens a new window, so bell counts as not played.
  // The last script finds no sound although earlier ones rang the bell, so a window does not reach
  // back into a previous script either.
  const std::vector<Case> cases{
      {"ring\nexpect se-played bell\nexpect se-not-played door\nframes 1\nexpect se-not-played bell", 0, "passed"},
      {"ring\nexpect se-not-played bell", 1, "FAIL line 2: expect se-not-played bell: SE/bell was played"},
      {"ring\nexpect se-played door", 1, "played SE/bell"},
      {"frames 1\nexpect se-played bell", 1, "no sound was played"},
  };
  for (const Case& c : cases) {
    // run() would clear this, but it is bypassed here; printed() searches the whole text and could
    // otherwise match a line left by an earlier case.
    output_.str("");
    EXPECT_EQ(walkthrough.run(c.script), c.status) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

TEST_F(StageCommands, StartBootsTheLongLivedObjectsWhenTheyAreMissing) {
  start("NoSuchScene");
  // The test means something only without an AppManager: the session that SetUp began on "Init"
  // must have taken its own away, and the unknown scene must not have made another.
  ASSERT_EQ(game::AppManager::instance(), nullptr);
  EXPECT_EQ(run("start stage 1-4\nexpect scene Game\nexpect view bg06"), 0) << output_.str();
  EXPECT_TRUE(printed("ok start stage 1-4 (stage 1-4, stage script PlainStage)")) << output_.str();
  ASSERT_NE(game::AppManager::instance(), nullptr);
  // The number after the dash in 1-4.
  EXPECT_EQ(game::AppManager::instance()->iPlayingStg, 4);
}

TEST_F(StageCommands, StartSidePlaysTheSideStoryTable) {
  // Straight after the session started, the AppManager has not started yet:
  // its start must not put the main story back.
  EXPECT_EQ(run("start side t-1\nwait 2.6\nexpect talk s1\nexpect view bg06"), 0) << output_.str();
  EXPECT_TRUE(printed("ok start side t-1 (side story t-1, stage script PlainStage)")) << output_.str();
  // The talk and view names checked above also occur in stage 1-4, so the mode and the story name
  // are what tell the side story from the main one.
  EXPECT_EQ(game::AppManager::instance()->appgamemode, game::enumGameMode::SideStory);
  EXPECT_EQ(game::GlobalData::sPlayingShortStoryName, "t-1");
}

}  // namespace
