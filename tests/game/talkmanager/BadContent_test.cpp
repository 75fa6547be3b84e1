// Faulty content met while a stage plays: each fault stops only the step
// that met it, with one log line naming the table, the row and the cell, and
// the next talk plays as usual.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/talk/EventImageManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

class BadContentTest : public StageTest {
 protected:
  BadContentTest() {
    StageScriptRegistry::instance().add<RecordingStage>("Stg_3_1");
    StageScriptRegistry::instance().add<RecordingStage>("Stg_3_2");
    appManager->iPlayingChap = 3;
    appManager->iPlayingStg = 1;
  }
  ~BadContentTest() override {
    StageScriptRegistry::instance().remove("Stg_3_1");
    StageScriptRegistry::instance().remove("Stg_3_2");
  }

  // Log lines written since the mark that hold `text`.
  std::vector<std::string> linesWith(const std::string& text) const {
    std::vector<std::string> found;
    const auto& history = engine::Log::history();
    for (size_t i = mark_; i < history.size(); ++i) {
      if (history[i].text.find(text) != std::string::npos) found.push_back(history[i].text);
    }
    return found;
  }
  void markLog() { mark_ = engine::Log::history().size(); }

  // Plays `tag` from a quiet state, tapping through it.
  void play(const std::string& tag, int taps) {
    talk->initTalk();
    talk->endTalk();
    markLog();
    talk->ctrAdvTalk(tag, -1);
    frames(1);
    for (int i = 0; i < taps; ++i) {
      tap();
      seconds(2.5);
    }
  }
  void expectTheGameGoesOn() {
    play("s-ok", 0);
    EXPECT_EQ(talk->stTalkTagName, "s-ok-e");
    finishTyping();
    EXPECT_EQ(shownText(), TalkManager::LineOf("Still fine"));
  }

 private:
  size_t mark_ = 0;
};

TEST_F(BadContentTest, EachFaultStopsOnlyItsStepWithOneLineNamingTableRowAndCell) {
  startGame();
  // Row 0's options show the objects the first view has and name the others.
  EXPECT_TRUE(view()->find("ow_lamp")->activeSelf());
  EXPECT_EQ(linesWith("table CsvJP/MainStory/3-1, row 0, cell 13: the view bg01 has no object \"ow_ghost\"").size(), 1u);
  tap();
  tap();
  struct Case {
    const char* tag;
    int taps;
    const char* line;
  };
  const Case cases[] = {
      {"s-who", 0, "table CsvJP/MainStory/3-1, row 3, cell 1 ::: unknown speaker \"99\""},
      {"s-short", 0, "table CsvJP/MainStory/3-1, row 9, cell 6 ::: short row"},
      {"s-badfade", 2, "row 4, cell 11: fade spec \"q9.x\""},
      {"s-oddopt", 0, "table CsvJP/MainStory/3-1, row 10, cell 13: the view bg01 has no object \"ow_ghost\""},
      {"s-noview", 4, "table CsvJP/MainStory/3-1, row 7, cell 12: no background >> bg77 ::: no template \"bg/bg77/bg77\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    play(c.tag, c.taps);
    EXPECT_EQ(linesWith(c.line).size(), 1u) << c.line;
    EXPECT_TRUE(linesWith("missing template").empty());
    expectTheGameGoesOn();
  }
}

TEST_F(BadContentTest, ACueTheCellGrammarRejectsIsSkippedWithOneLineAndItsRowStillShows) {
  startGame();
  tap();
  tap();
  engine::GameObject* still = game->GC_EventManager->goEventMain.get();
  engine::GameObject* lamp = view()->find("ow_lamp");
  ASSERT_TRUE(still && lamp);
  lamp->setActive(false);
  struct Case {
    const char* tag;
    const char* line;
    const char* fault;
  };
  const Case cases[] = {
      // The seconds after "*" are no number: no slide of a guessed length.
      {"s-badstill", "A slow still",
       "table CsvJP/MainStory/3-1, row 11, cell 14: slide seconds after \"*\" is not a number in \"event02*2.5x\""},
      // An empty name between two "-": neither name is shown.
      {"s-badopt", "A crowded lamp", "table CsvJP/MainStory/3-1, row 12, cell 13: background option \"ow_lamp--ow_box\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    play(c.tag, 0);
    finishTyping();
    EXPECT_EQ(shownText(), TalkManager::LineOf(c.line));
    EXPECT_EQ(linesWith(c.fault).size(), 1u) << c.fault;
    EXPECT_FALSE(still->activeSelf());
    EXPECT_FALSE(lamp->activeSelf());
    expectTheGameGoesOn();
  }
}

TEST_F(BadContentTest, ADuplicateTagStopsTheScriptLoadAndTheSceneRunsOn) {
  appManager->iPlayingStg = 2;
  markLog();
  startGame();
  std::vector<std::string> lines = linesWith("System.Exceptions1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("table CsvJP/MainStory/3-2, row 3, cell 5"), std::string::npos) << lines[0];
  EXPECT_FALSE(talk->talking());
  frames(20);
  EXPECT_NE(engine().find("SceneManager"), nullptr);
}

}  // namespace
}  // namespace game::stage_testing
