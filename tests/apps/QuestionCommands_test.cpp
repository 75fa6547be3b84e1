// The question and gauge walkthrough commands on the stage fixtures
// (tests/fixtures/stage, stage 5-1, whose hotspot "tap_shelf" asks a
// question of three answers with the damage 0.1): a question answered
// through the hit testing, and the one line each failure prints.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/stage/SM_Game.h"

#include "tests/apps/WalkCommandTest.h"

namespace {

// Each script runs on a session of its own.
class QuestionCommands : public player_testing::WalkCommandTest {
 protected:
  QuestionCommands() : WalkCommandTest("questioncmd", {"Stg_5_1"}) {}
  int run(std::string_view script) {
    start();
    return WalkCommandTest::run(script);
  }
};

// The stage's first talk played out and the question of "tap_door" asked.
const std::string kAsked = "start stage 5-1\nwait 4.6\ntalk-until-idle\nhotspot tap_shelf\ntalk-until-idle 5\n";

TEST_F(QuestionCommands, AnAnswerTappedLikeAPlayerGoesOnWithItsTalkAndTheDamage) {
  EXPECT_EQ(run(kAsked +
                "expect question 3\nexpect gauge 0\n"
                "answer 2\nwait 1\n"
                "expect talk q2\nexpect gauge 0.1\nexpect gauge-back 0\n"),
            0)
      << output_.str();
}

TEST_F(QuestionCommands, EachFailureNamesWhatWasFound) {
  struct Case {
    std::string script;
    std::string printed;
  };
  const std::vector<Case> cases{
      {"answer 1", "no game scene is running"},
      {"start stage 5-1\nanswer 1", "no question is open"},
      {"start stage 5-1\nanswer 7", "N must be an answer number 1 to 6, found \"7\""},
      {kAsked + "answer 5", "answer 5 is not shown (the question has 3 answers)"},
      {kAsked + "expect question 2", "the open question has 3 answers"},
      {"start stage 5-1\nexpect question 2", "no question is open"},
      {kAsked + "expect gauge 0.5", "the fill of goEXP is 0.00"},
      {kAsked + "expect gauge-back full", "FILL must be a number, found \"full\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), 1) << c.script << "\n" << output_.str();
    EXPECT_TRUE(printed(c.printed)) << c.script << "\n--- printed:\n" << output_.str();
  }
}

// A gauge that is no number matches no fill: the comparison used to pass.
TEST_F(QuestionCommands, AGaugeThatIsNoNumberFailsEveryExpectation) {
  ASSERT_EQ(run("start stage 5-1\nwait 1\n"), 0) << output_.str();
  engine::GameObject* scene = session_->engine().find("SceneManager");
  game::SM_Game* controller = scene ? scene->getComponent<game::SM_Game>() : nullptr;
  ASSERT_TRUE(controller && controller->goEXP.get());
  controller->goEXP->setFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(WalkCommandTest::run("expect gauge 0\n"), 1) << output_.str();
  EXPECT_EQ(WalkCommandTest::run("expect gauge 1\n"), 1) << output_.str();
}

}  // namespace
