// Plays walkthrough scripts against a small test scene: a Button whose click
// sends a message to a counter component, which writes "tapped N" into a
// Label. The same scene with a full-screen blocker over the button shows
// that a blocked tap fails and names the blocker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalData.h"

namespace fs = std::filesystem;

namespace {

// Counts the clicks it is told about and shows the count on a Label; logs an
// error on a tap when `failOnTap` is set, as a broken step would.
class TapCounter : public engine::Component {
 public:
  // Static, so a test can switch it without looking up the component that the scene made.
  static inline bool failOnTap = false;
  // Filled from the scene through the field registered in SetUp. When it is empty, a tap is still
  // counted and logged but not shown.
  engine::Ref<engine::GameObject> label;
  int taps = 0;

  std::string_view typeName() const override { return "TapCounter"; }
  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    // Built on the first message and shared by all counters, as it holds only the method and no
    // object.
    static const engine::MessageTable<TapCounter> table{{"countTap", &TapCounter::countTap}};
    // A name that the table does not know goes on to the base class; a handled one stops here.
    return table.dispatch(*this, name, arg) || Component::receive(name, arg);
  }
  void countTap() {
    ++taps;
    // The "expect log" cases look for this very text, so the two must change together.
    engine::Log::info("test", "tap counted");
    if (failOnTap) engine::Log::error("test", "the counter broke");
    if (auto* text = label ? label->getComponent<engine::Label>() : nullptr) {
      text->setText("tapped " + std::to_string(taps));
    }
  }
};

// Gives the running test an empty folder of its own, named by process id and test name, such as
// ashwood-walk-4711-TapReachesTheButton. It asks gtest for the current test, so it can be called
// only while one runs. Clearing the folder first keeps stored values of an earlier run with the
// same id out of this one.
fs::path scratchFolder() {
  fs::path folder = fs::temp_directory_path() /
                    ("ashwood-walk-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Gives each test a fresh session on the scene TapTest with its own preferences file. A test may
// call run() several times: the scene, the tap count and the stored values carry on between the
// calls, and only the output starts anew.
class HeadlessWalkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = scratchFolder();
    player::GameOptions options;
    options.assets = fs::path(ASHWOOD_FIXTURES_DIR) / "walkthrough";
    options.prefs = scratch_ / "prefs.sqlite";
    options.startScene = "TapTest";
    // Handed over with the options because the session loads the start scene while it is being
    // built, and the scene's TapCounter must be known by then.
    options.registerMore = [](engine::ComponentRegistry& registry) {
      registry.add<TapCounter>("TapCounter",
                               [](engine::Fields<TapCounter>& f) { f.field("label", &TapCounter::label); });
    };
    session_ = std::make_unique<player::GameSession>(std::move(options));
    // A fatal failure here makes gtest skip the test body, while TearDown still runs.
    ASSERT_TRUE(session_->startSceneLoaded());
  }
  void TearDown() override {
    // The session goes first, since its preferences file lies in the folder removed next.
    session_.reset();
    fs::remove_all(scratch_);
  }

  // Runs a script; its printed output lands in output_.
  int run(std::string_view script) {
    // Emptied so that printed() can match only what the latest script wrote.
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    return walkthrough.run(script);
  }
  // A plain search anywhere in the output; a test that cares about the order of lines has to
  // include the line breaks in the text.
  bool printed(std::string_view text) const { return output_.str().find(text) != std::string::npos; }

  fs::path scratch_;
  std::unique_ptr<player::GameSession> session_;
  std::ostringstream output_;
};

TEST_F(HeadlessWalkthrough, TapReachesTheButton) {
  EXPECT_EQ(run("tap /Canvas/Button\nexpect text /Canvas/Label = \"tapped 1\"\n"), 0) << output_.str();
  EXPECT_TRUE(printed("ok tap /Canvas/Button")) << output_.str();
  EXPECT_TRUE(printed("walkthrough passed: 2 commands"));
}

TEST_F(HeadlessWalkthrough, BlockedTapFailsAndNamesTheBlocker) {
  EXPECT_EQ(run("load scene TapBlocked\ntap /Canvas/Button\n"), 1) << output_.str();
  EXPECT_TRUE(printed("FAIL line 2: tap /Canvas/Button: the pointer at (640.0, 360.0) was taken by /Canvas/Blocker"))
      << output_.str();
  // The blocked tap reached nothing.
  auto* label = session_->engine().find("/Canvas/Label")->getComponent<engine::Label>();
  // TapCounter adds one before it writes, so it never writes "tapped 0" itself. This is the text
  // the label brought along from the scene, which shows that no tap was counted.
  EXPECT_EQ(label->text(), "tapped 0");
}

// Puts one obstacle at a time in the way of the same button and takes it away before the next, so
// each refusal has a single cause. The last tap must bring the count to exactly 1, which shows
// that the two refused taps never reached the counter.
TEST_F(HeadlessWalkthrough, TapsAPlayerCouldNotMakeFail) {
  engine::Engine& engine = session_->engine();
  auto* button = engine.find("/Canvas/Button")->getComponent<engine::Button>();
  button->setInteractable(false);
  EXPECT_EQ(run("tap /Canvas/Button"), 1);
  EXPECT_TRUE(printed("found the button /Canvas/Button not interactable")) << output_.str();
  button->setInteractable(true);
  engine.input().setTapEnabled(false);
  EXPECT_EQ(run("tap /Canvas/Button"), 1);
  EXPECT_TRUE(printed("taps are switched off")) << output_.str();
  engine.input().setTapEnabled(true);
  EXPECT_EQ(run("tap /Canvas/Button\nexpect text /Canvas/Label = \"tapped 1\""), 0) << output_.str();
}

TEST_F(HeadlessWalkthrough, DragMovesThePointerBeforeReleasing) {
  // Released over the button it is a click; released far away it is not.
  EXPECT_EQ(run("drag /Canvas/Button 0 5\nexpect text /Canvas/Label = \"tapped 1\"\n"
                "drag /Canvas/Button 500 0\nexpect text /Canvas/Label = \"tapped 1\"\n"
                "drag /Canvas/Button x 0"),
            1);
  EXPECT_TRUE(printed("FAIL line 5: drag /Canvas/Button x 0: DX and DY must be numbers")) << output_.str();
}

TEST_F(HeadlessWalkthrough, FailedExpectationStopsTheRunAndShowsWhatWasFound) {
  EXPECT_EQ(run("tap /Canvas/Button\nexpect text /Canvas/Label = \"tapped 2\"\ntap /Canvas/Button\n"), 1);
  EXPECT_TRUE(printed("FAIL line 2: expect text /Canvas/Label = \"tapped 2\": found \"tapped 1\"")) << output_.str();
  // The first tap rightly has its own "ok" line. With the line break and the next "ok" the text
  // matches only if another command passed straight after it.
  EXPECT_FALSE(printed("ok tap /Canvas/Button\nok")) << "the run went on after the failure";
}

TEST_F(HeadlessWalkthrough, CommandsPassAndFailAsDocumented) {
  struct Case {
    std::string script;
    int status;
    std::string printed;
  };
  // The cases run in this order on one session, so stored values and the tap count carry over; a
  // case that expected a fixed "tapped N" would depend on those before it. Each text is looked for
  // anywhere in the output of its own case. The 30 frames for half a second show a clock of 60
  // frames a second.
  const std::vector<Case> cases{
      // Objects and their flags.
      {"expect active /Canvas/Button\nexpect missing /Canvas/Nothing", 0, "passed"},
      {"expect inactive /Canvas/Hidden/Child", 0, "passed"},
      {"expect active /Canvas/Hidden/Child", 1, "found it inactive (its ancestor /Canvas/Hidden is off)"},
      {"expect missing /Canvas/Label", 1, "found /Canvas/Label (active)"},
      {"expect text /Canvas/Nothing = \"\"", 1, "found no object at /Canvas/Nothing"},
      {"expect text /Canvas/Button = \"x\"", 1, "found no Label on /Canvas/Button"},
      {"tap /Canvas/Hidden/Child", 1, "found /Canvas/Hidden/Child inactive"},
      // Log lines: the window of the first action after the last observation.
      {"tap /Canvas/Button\nexpect log \"tap counted\"\nexpect log \"tap counted\"", 0, "passed"},
      {"tap /Canvas/Button\nexpect log \"tap counted\"\nwait 0.1\nexpect log \"tap counted\"", 1,
       "FAIL line 4: expect log \"tap counted\": found no such line"},
      // Stored values keep their types.
      {"pref set Count 3\npref set Volume 0.5\npref set Name \"Mia R\"\n"
       "expect pref Count = 3\nexpect pref Volume = 0.50\nexpect pref Name = \"Mia R\"",
       0, "ok pref set Count 3 (int 3)"},
      {"pref set Count 3\nexpect pref Count = 3.0", 1, "found int 3"},
      {"pref set Volume 0.5\nexpect pref Volume = \"half\"", 1, "found float 0.5"},
      {"pref set Code 007x\nexpect pref Code = 7", 1, "found text \"007x\""},
      {"expect pref Unknown = 1", 1, "found no key \"Unknown\""},
      // Time runs on the fixed frame clock.
      {"wait 0.5", 0, "ok wait 0.5 (30 frames)"},
      {"wait -1", 1, "SECONDS must be a number"},
      {"frames x", 1, "N must be a whole number"},
      // Scenes and dumps.
      {"load scene Nowhere", 1, "the scene could not be loaded; found scene \"TapTest\" running"},
      {"dump /Canvas/Hidden", 0, "Hidden (off)\n  Child (on)"},
      {"dump", 0, "scene TapTest\n  Canvas (on)"},
      // Malformed scripts fail before anything runs.
      {"tap /Canvas/Button\ntap\n", 1, "FAIL line 2: \"tap\" does not take 0 arguments (usage: tap PATH)"},
      {"wait 1\nexpect text /Canvas/Label tapped", 1, "FAIL line 2: \"expect text\" does not take 2 arguments"},
      {"wait 1\nwiat 2", 1, "FAIL line 2: unknown command \"wiat\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), c.status) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

// The expectations of what a player sees, on the scene "Sights": a picture
// under a half-transparent group, a cell of a sheet, a picture that does not
// load, a plain rectangle, and two objects of one name under a hidden shelf.
TEST_F(HeadlessWalkthrough, WhatAPlayerSeesPassesAndFailsAsDocumented) {
  struct Case {
    std::string script;
    int status;
    std::string printed;
  };
  // These cases only look and change nothing, so their order does not matter. Positions are
  // compared after rounding to one decimal: 740.04 and 409.96 become 740.0 and 410.0 and pass,
  // while 410.1 does not. A colour's own alpha FF under the half alpha gives 255 * 0.5 = 127.5,
  // drawn as 80 (128). The count of the Cell shows that a path may leave out the first slash and
  // climb with "..".
  const std::vector<Case> cases{
      // Pictures.
      {"expect picture /Canvas/Faded/Lantern = pictures/lantern\nexpect picture /Canvas/Cell = pictures/sheet#red\n"
       "expect picture /Canvas/Plain = \"\"",
       0, "passed"},
      {"expect picture /Canvas/Faded/Lantern = pictures/sheet", 1, "found \"pictures/lantern\""},
      {"expect picture /Canvas/Cell = pictures/sheet#blue", 1, "found \"pictures/sheet#red\""},
      {"expect picture /Canvas/Lost = pictures/nowhere", 1, "found the picture \"pictures/nowhere\", which does not load"},
      {"expect picture /Canvas/Plain = pictures/lantern", 1, "found no picture (a plain rectangle)"},
      {"expect picture /Canvas/Faded/Caption = pictures/lantern", 1, "found no Image on /Canvas/Faded/Caption"},
      {"expect picture /Canvas/Cell pictures/sheet#red", 1, "does not take 2 arguments"},
      // Places: the centre in canvas units, to one decimal.
      {"expect position /Canvas/Faded/Lantern 740 410\nexpect position /Canvas/Faded/Lantern 740.04 409.96", 0,
       "passed"},
      {"expect position /Canvas/Faded/Lantern 740 410.1", 1, "found it at (740.0, 410.0)"},
      {"expect position /Canvas/Faded/Lantern 740 up", 1, "X and Y must be numbers"},
      // Colours as drawn: the group's half alpha included.
      {"expect colour /Canvas/Faded/Lantern #FF800080\nexpect colour /Canvas/Faded/Caption #20C04080", 0, "passed"},
      {"expect colour /Canvas/Faded/Lantern #FF8000FF", 1, "found it drawn in #FF800080 (its own colour #FF8000FF)"},
      {"expect colour /Canvas/Plain #000000FE", 1, "found it drawn in #000000FF"},
      {"expect colour /Canvas/Faded/Lantern #FF8000", 1, "the colour is written #RRGGBBAA, found \"#FF8000\""},
      {"expect colour /Canvas/Shelf #000000FF", 1, "found no Image or Label on /Canvas/Shelf"},
      // Own switches under a hidden parent, and counts of duplicates.
      {"expect self-active /Canvas/Shelf/Jar\nexpect inactive /Canvas/Shelf/Jar\nexpect self-inactive /Canvas/Shelf", 0,
       "passed"},
      {"expect self-inactive /Canvas/Shelf/Jar", 1, "found its own switch on"},
      {"expect self-active /Canvas/Shelf", 1, "found its own switch off"},
      {"expect self-active /Canvas/Nothing", 1, "found no object at /Canvas/Nothing"},
      {"expect count /Canvas/Shelf/Jar 2\nexpect count /Canvas/Nothing 0\nexpect count Canvas/Shelf/../Cell 1", 0,
       "passed"},
      {"expect count /Canvas/Shelf/Jar 1", 1, "found 2 objects at /Canvas/Shelf/Jar"},
      {"expect count /Canvas/Shelf/Jar -1", 1, "N must be a whole number >= 0"},
  };
  engine::Log::setQuiet(true);  // the picture that does not load is logged
  // Loaded once for all the cases, since the scene outlives the single run.
  ASSERT_EQ(run("load scene Sights"), 0) << output_.str();
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), c.status) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
  // A cell of a sheet that the game sets from code carries the sheet's path
  // and its own name; it is named as a template would name it.
  engine::Engine& engine = session_->engine();
  auto* plain = engine.find("/Canvas/Plain")->getComponent<engine::Image>();
  // The cases above found no picture on Plain, so the name expected next can come only from this
  // call.
  plain->setSprite(engine.resources().loadSpriteReference("pictures/sheet#blue"));
  EXPECT_EQ(run("expect picture /Canvas/Plain = pictures/sheet#blue"), 0) << output_.str();
  // The setting belongs to the log as a whole and would otherwise silence the tests that follow.
  engine::Log::setQuiet(false);
}

TEST_F(HeadlessWalkthrough, MalformedScriptRunsNothing) {
  // The first tap is well formed and still must not run, because the whole script is read before
  // any command starts. Columns count from 1: "tap" and the blank fill 1 to 4, so the quote opens
  // at 5.
  EXPECT_EQ(run("tap /Canvas/Button\ntap \"/Canvas/Button\n"), 1);
  EXPECT_TRUE(printed("FAIL line 2: the quote opened at column 5 is not closed")) << output_.str();
  EXPECT_EQ(session_->engine().find("/Canvas/Label")->getComponent<engine::Label>()->text(), "tapped 0");
}

TEST_F(HeadlessWalkthrough, GameCodeAddsCommands) {
  // Made here instead of through run(), because the command has to be added to the same
  // Walkthrough that plays the script.
  player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_);
  int calls = 0;
  walkthrough.addCommand(
      "hotspot", [&](player::Walkthrough&, const player::WalkCommand& c) {
        // Counted before the argument is judged, so the 2 expected below includes the call that
        // fails.
        ++calls;
        return c.arg(0) == "door" ? player::StepResult::pass() : player::StepResult::fail("no hotspot " + c.arg(0));
      },
      player::CommandInfo{1, 1, "hotspot NAME"});
  EXPECT_EQ(walkthrough.run("hotspot door\nhotspot window\n"), 1);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(printed("ok hotspot door\nFAIL line 2: hotspot window: no hotspot window")) << output_.str();
}

TEST_F(HeadlessWalkthrough, PrefFlushWritesTheStoreFile) {
  // Opens the file anew at each call, as a second store beside the session's. It therefore sees
  // what is on disk and not what the session holds in memory; -1 means that the key is not there.
  auto storedCount = [&] { return engine::PrefsStore(scratch_ / "prefs.sqlite").getInt("Count", -1); };
  EXPECT_EQ(run("pref set Count 3"), 0) << output_.str();
  EXPECT_EQ(storedCount(), -1) << "a set alone stays in memory";
  EXPECT_EQ(run("pref flush"), 0) << output_.str();
  EXPECT_EQ(storedCount(), 3);
}

TEST_F(HeadlessWalkthrough, MonkeyPlaysForTheGivenTimeAndStopsAtAnErrorLine) {
  // Two minutes with the counter in order must pass, so the failure further down can be put down
  // to the logged error.
  EXPECT_EQ(run("monkey 120 7"), 0) << output_.str();
  EXPECT_TRUE(printed("steps, ")) << output_.str();
  auto* label = session_->engine().find("/Canvas/Label")->getComponent<engine::Label>();
  EXPECT_NE(label->text(), "tapped 0") << "two minutes of random taps never hit the button";

  TapCounter::failOnTap = true;
  int status = run("monkey 600 7");
  // Switched off before the checks, because a static value would stay on for the later runs and
  // tests.
  TapCounter::failOnTap = false;
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(printed("logged [test] the counter broke")) << output_.str();
  // An allowed line is counted and listed instead.
  TapCounter::failOnTap = true;
  status = run("monkey allow \"counter broke\"\nmonkey 120 7");
  TapCounter::failOnTap = false;
  EXPECT_EQ(status, 0) << output_.str();
  // The text begins behind the number of times the line was logged, as that number hangs on the
  // random taps.
  EXPECT_TRUE(printed(" x [test] the counter broke")) << output_.str();
  EXPECT_FALSE(printed("; 0 allowed lines")) << output_.str();
  EXPECT_EQ(run("monkey 0"), 1);
  EXPECT_TRUE(printed("SECONDS must be a positive number")) << output_.str();
}

TEST_F(HeadlessWalkthrough, ScreenshotWritesAPicture) {
  // Only the scratch folder exists beforehand, so the command has to make both "shots" and "sub"
  // itself. The second file is refused for its ending, which alone turns the status to 1.
  EXPECT_EQ(run("screenshot sub/tap.png\nscreenshot tap.jpg"), 1) << output_.str();
  EXPECT_TRUE(fs::exists(scratch_ / "shots" / "sub" / "tap.png"));
  EXPECT_TRUE(printed("FAIL line 2: screenshot tap.jpg: a screenshot is a .png file")) << output_.str();
}

TEST(GameSession, SetsTheLanguageAndLoadsTheStartScene) {
  // The language is a global that the session overwrites, so it is kept here and put back at the
  // end for the other tests.
  const game::enumLanguage before = game::GlobalData::AppLanguage;
  player::GameOptions options;
  options.assets = fs::path(ASHWOOD_FIXTURES_DIR) / "walkthrough";
  options.language = 2;
  player::GameSession session(std::move(options));
  EXPECT_TRUE(session.startSceneLoaded());
  // No start scene was named in the options, so this is the one the session picks by itself.
  EXPECT_EQ(session.engine().activeScene().name(), "Init");
  EXPECT_EQ(game::GlobalData::AppLanguage, game::enumLanguage::English);
  game::GlobalData::AppLanguage = before;
}

// A second session in the same process starts as a fresh game: the first
// one's language and playing names do not carry over.
TEST(GameSession, StartsFromTheGamesDefaultsWhateverAnEarlierSessionLeft) {
  const fs::path assets = fs::path(ASHWOOD_FIXTURES_DIR) / "walkthrough";
  {
    player::GameOptions options;
    options.assets = assets;
    options.language = 2;
    // Not used any further: building it is what switches the global language to English. The
    // surrounding braces end it before the second session begins.
    player::GameSession english(std::move(options));
    // Set after the session has started, so the name is certainly there to be carried over unless
    // something resets it.
    game::GlobalData::sPlayingShortStoryName = "m-1";
  }
  player::GameOptions options;
  options.assets = assets;
  player::GameSession session(std::move(options));
  // The second session was given no language, so this is the default and not the English left by
  // the first.
  EXPECT_EQ(game::GlobalData::AppLanguage, game::enumLanguage::Japanese);
  EXPECT_EQ(game::GlobalData::sPlayingShortStoryName, "");
}

// The built executable: exit statuses of a passing and a failing script and
// of bad arguments.
TEST(AshwoodExecutable, ExitStatusTellsTheOutcome) {
  fs::path scratch = fs::temp_directory_path() / ("ashwood-exe-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  {
    // Each stream is a temporary that closes at the end of its statement, so the scripts are
    // complete on disk before the player reads them. Both ask about the same object in opposite
    // ways, so on one scene exactly one of them can pass.
    std::ofstream(scratch / "pass.walk") << "# tiny\nframes 2\nexpect active /Canvas/Title\n";
    std::ofstream(scratch / "fail.walk") << "expect missing /Canvas/Title\n";
  }
  // Ends in "--script " so that each check only has to append its file.
  std::string base = std::string(ASHWOOD_PLAYER_PATH) + " --headless --assets " + ASHWOOD_FIXTURES_DIR +
                     "/walkthrough --prefs " + (scratch / "prefs.sqlite").string() + " --shots " +
                     (scratch / "shots").string() + " --script ";
  auto status = [](const std::string& command) {
    int raw = std::system((command + " > /dev/null 2>&1").c_str());
    // std::system returns a wait status and not the exit code, which can be read from it only
    // after a normal exit. Anything else becomes -1, a value that none of the checks accepts.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status(base + (scratch / "pass.walk").string()), 0);
  EXPECT_EQ(status(base + (scratch / "fail.walk").string()), 1);
  // This file was never written: a script that cannot be read ends like a failed one.
  EXPECT_EQ(status(base + (scratch / "missing.walk").string()), 1);
  // Bad arguments have a status of their own, so a caller can tell them from a failed script.
  EXPECT_EQ(status(std::string(ASHWOOD_PLAYER_PATH) + " --lang fr"), 2);
  fs::remove_all(scratch);
}

}  // namespace
