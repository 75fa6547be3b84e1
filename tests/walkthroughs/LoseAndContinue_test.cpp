// Loses a stage through wrong answers on a copy of the shipped pack with a
// one-question stage: the game-over talk, the game-over screen, the house
// advert watched to its end, and the continue at the same question, which
// the right answer then ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "game/stage/gameover/gameOverManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "tests/walkthroughs/ShippedPack.h"

namespace {

namespace fs = std::filesystem;
using walkthroughs::talkRow;

// The stage script of the test stage: answer 2 is right; a wrong answer
// takes the talk back to the question once its damage is final; the end of
// the game-over talk puts up the game-over screen.
class OneQuestionStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "OneQuestionStage"; }

  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override {
    if (!nextCommands) return false;
    game::TalkManager* t = talk();
    if (!t) return false;
    if (answer == "2") {
      t->setGuageTrue();
      return false;
    }
    t->setGuageWrong("s1");
    return true;
  }
  bool vir_EndTalkOption(const std::string& talkTag) override {
    if (talkTag != "s99") return false;
    game::TalkManager* t = talk();
    if (t) t->bMoveBtnLock = true;
    game::SM_Game* scene = GC_GameManager.get();
    engine::GameObject* bottom = scene ? scene->GetPanel(game::InstPosPanel::Panel_GameUIlBottom) : nullptr;
    if (bottom) engine::instantiate(engine(), game::gameOverManager::kMainStoryTemplate, bottom);
    return true;
  }
};

class QuestionPack : public walkthroughs::ShippedPack {
 public:
  QuestionPack() : ShippedPack("losecontinue") {
    const std::string header = walkthroughs::kTalkHeader;
    write("CsvJP/CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n");
    write("CsvJP/TalkCommon.tsv", header + "\n" + talkRow({{0, "Common"}, {1, "1"}, {5, "s-common-e"}}));
    write("CsvJP/MainStory/2-4.tsv",
          header + talkRow({{10, "bgm_title"}}) +
              talkRow({{0, "Who left the door open?"}, {1, "1"}, {5, "s1"}, {6, "q1-q2-q3"},
                       {15, "Mara-Tomas-Nobody"}, {16, "0.5"}}) +
              talkRow({{0, "Not Mara."}, {1, "1"}, {5, "q1-e"}}) + talkRow({{0, "Tomas, of course."}, {1, "1"}, {5, "q2-e"}}) +
              talkRow({{0, "Someone did."}, {1, "1"}, {5, "q3-e"}}) +
              talkRow({{0, "It is over."}, {1, "1"}, {5, "s99-e"}}));
  }
};

TEST(LoseAndContinueWalkthrough, WrongAnswersLoseTheAdvertContinuesAndTheRightAnswerEndsTheTalk) {
  QuestionPack pack;
  game::StageScriptRegistry::instance().add<OneQuestionStage>("Stg_2_4");
  engine::Log::setQuiet(true);
  std::ostringstream out;
  const int exitCode = pack.play(fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/losecontinue.walk", out);
  engine::Log::setQuiet(false);
  game::StageScriptRegistry::instance().remove("Stg_2_4");
  EXPECT_EQ(exitCode, 0) << out.str();
}

}  // namespace
