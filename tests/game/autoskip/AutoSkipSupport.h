#pragma once
// The game scene of stage 6-2 (tests/fixtures/stage/CsvJP/MainStory/6-2.tsv)
// for the speed buttons, the auto mode, the skips and the hints. Its talks:
//   s1          rows 1-3: three lines, the last tagged "e"
//   s-skip      rows 4-7: two untagged rows, then "e"
//   s-skipview  rows 8-11: an untagged row, a row with the view bg08, "e"
//   s-quiet     rows 12-14: a line, a row without text, "e"
//   s-one-e     row 15: a one-row talk
//   s-ask       rows 16-18: a line, then a question row (answers "Brass-Iron")
//   s-noend     rows 19-20: rows with no "e" below them
#include <string>

#include "game/talk/TypeTextComponent.h"
#include "game/talk/TypeTextComponentUtility.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {

class AutoSkipTest : public StageTest {
 protected:
  AutoSkipTest() {
    StageScriptRegistry::instance().add<RecordingStage>("Stg_6_2");
    appManager->iPlayingChap = 6;
    appManager->iPlayingStg = 2;
  }
  ~AutoSkipTest() override { StageScriptRegistry::instance().remove("Stg_6_2"); }

  // The scene with the first talk's first line typing.
  void startInTalk() { startGame(4.6); }
  // Starts a talk by name and runs the frame that begins its first line.
  void talkTo(const std::string& name) {
    talk->ctrAdvTalk(name, -1);
    frames(1);
  }
  // Steps until the line being typed is complete (at most 3 s).
  void typeOut() {
    for (int i = 0; i < 60 && talk->typing(); ++i) frames(1);
    ASSERT_FALSE(talk->typing()) << "the line did not complete";
  }
  float typingSpeed() { return TypeTextComponentUtility::Typewriter(*talk->text)._defaultSpeed; }
  engine::GameObject* windowChild(const std::string& name) { return talk->goTalkUI->find(name); }
};

}  // namespace game::stage_testing
