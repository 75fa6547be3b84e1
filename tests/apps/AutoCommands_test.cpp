// The walkthrough commands of the talk window's speed buttons and the
// hold-to-skip button, on the stage fixtures (stage 6-2, whose talk "s1"
// has three lines and starts 4.5 s in).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apps/WalkCommandTest.h"

namespace {

// Each script runs on a session of its own.
class AutoCommands : public player_testing::WalkCommandTest {
 protected:
  AutoCommands() : WalkCommandTest("autocmd", {"Stg_6_2"}) {}
  int run(std::string_view script) {
    start();
    return WalkCommandTest::run(script);
  }
};

const std::string kInTalk = "start stage 6-2\nwait 4.6\n";

TEST_F(AutoCommands, SpeedButtonsAreTappedAndReportTheirSetting) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::vector<Case> cases{
      {kInTalk + "speed 1", "ok speed 1 (mode Auto, 0.050 s per character)"},
      {kInTalk + "speed 2", "ok speed 2 (mode Auto2, 0.017 s per character)"},
      {kInTalk + "speed 9", "ok speed 9 (mode None, 0.001 s per character)"},
      {kInTalk + "speed 2\nspeed 0", "ok speed 0 (mode None, 0.050 s per character)"},
      // The auto mode turns the pages itself: the talk is over after its
      // three lines and a second after each.
      {kInTalk + "speed 1\nwait 6\nexpect no-talk", "ok expect no-talk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), 0) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

TEST_F(AutoCommands, HoldingSkipFastForwardsTheTalk) {
  EXPECT_EQ(run(kInTalk + "hold-skip 0.5\nexpect no-talk"), 0) << output_.str();
  EXPECT_TRUE(printed("ok hold-skip 0.5 (30 frames held; no talk runs)")) << output_.str();
}

TEST_F(AutoCommands, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::vector<Case> cases{
      {"speed 3", "N must be a speed button 0, 1, 2 or 9, found \"3\""},
      {"speed 1", "no game scene is running"},
      {"hold-skip 0", "SECONDS must be a number of seconds > 0, found \"0\""},
      {"hold-skip 1", "no game scene is running"},
      {"start stage 6-2\nspeed 1", "TalkControls/speed1 inactive"},
      {"start stage 6-2\nhold-skip 1", "TalkUI/skip inactive"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), 1) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

}  // namespace
