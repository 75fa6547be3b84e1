/*
 * Checks the way from a game mode and language to loaded talk tables: the script's name, its
 * resource path, the table read from the fixture folder, and the indexes built over the script and
 * the shared talks. Loading, indexing and reading a cell are separate steps, and the fault tests
 * run only the step that should fail inside the helper collecting log lines, so a fault in an
 * earlier step would show up as an escaped exception. Each fault must write a single line naming
 * the table and, where one is concerned, its row and cell. The fixture sets the language to
 * English before each of its tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/app/GlobalData.h"
#include "game/scenario/TableError.h"
#include "game/scenario/TalkCellGrammar.h"
#include "game/scenario/TalkScenario.h"
#include "ScenarioTestSupport.h"
#include "TableFixture.h"

using game::enumGameMode;
using game::TalkColumns;
using game::TalkScenario;
using game::TalkScriptSource;
using game::testing_support::faultLinesOf;

namespace {

using ScenarioLoad = game::testing_support::TableTest;

TEST(ScenarioNames, ScriptNameAndResourceByModeAndLanguage) {
  struct Case {
    enumGameMode mode;
    const char* prefix;
    const char* name;
    const char* resource;
  };
  const Case cases[] = {
      {enumGameMode::MainStory, "CsvEng/", "4-2", "CsvEng/MainStory/4-2"},
      {enumGameMode::SideStory, "CsvJP/", "m-1", "CsvJP/SubStory/m-1"},
      {enumGameMode::ShortStory, "CsvCT/", "a-1", "CsvCT/SubStory/a-1"},
      {enumGameMode::None, "CsvEng/", "", ""},
  };
  for (const Case& c : cases) {
    // The main story builds its name from the numbers, 4 and 2 giving "4-2", so it is passed no
    // name. The other modes return the name they are given and ignore the numbers.
    const std::string name = TalkScenario::scriptName(c.mode, 4, 2, c.mode == enumGameMode::MainStory ? "" : c.name);
    EXPECT_EQ(name, c.name);
    // Side and short stories share the folder "SubStory". A mode without a script gives an empty
    // path, not one made of the prefix alone.
    EXPECT_EQ(TalkScenario::scriptResource({c.mode, name, c.prefix}), c.resource);
  }
  EXPECT_EQ(TalkScenario::commonResource("CsvEng/"), "CsvEng/TalkCommon");
}

TEST_F(ScenarioLoad, CurrentSourceUsesTheLanguageFolder) {
  // Replaces the fixture's English for this test; the fixture's destructor sets the language again
  // afterwards.
  game::GlobalData::AppLanguage = game::enumLanguage::ChineseTraditional;
  TalkScriptSource source = game::GlobalData::CurrentTalkSource();
  EXPECT_EQ(source.languagePrefix, "CsvCT/");
}

TEST_F(ScenarioLoad, ReadsTheScriptAndSharedTalksAndIndexesBoth) {
  // The shared table's first row holds a tag: reported, not indexed.
  engine::Log::setQuiet(true);
  TalkScenario scenario = TalkScenario::loadResources("CsvEng/MainStory/1-1", "CsvEng/MainStory/SharedTalks");
  engine::Log::setQuiet(false);
  // Being quiet does not keep the line out of what is searched here.
  EXPECT_TRUE(engine::Log::contains("SharedTalks, row 0, cell 5 ::: the tag \"s-never\" is never found"));
  EXPECT_EQ(scenario.script.name(), "CsvEng/MainStory/1-1");
  // Rows are counted without the header, so the indexes and cell reads below number from the first
  // line after it.
  EXPECT_EQ(scenario.script.rows(), 7);
  EXPECT_EQ(scenario.AdvCommandList.find("s1"), 0);
  EXPECT_EQ(scenario.AdvCommandList.find("es1"), 2);
  EXPECT_EQ(scenario.AdvCommandList.find("eq1"), 5);
  EXPECT_EQ(scenario.AdvCommandList.find("s-bg28_door-e"), 6);
  EXPECT_EQ(scenario.AdvCommandListCommon.find("s-common_look"), 1);
  EXPECT_EQ(scenario.AdvCommandListCommon.find("e1s-common_look"), 2);
  EXPECT_EQ(scenario.AdvCommandListCommon.find("s-never"), -1);

  const game::TalkTable& script = scenario.script;
  EXPECT_EQ(script.cell(0, TalkColumns::Index_Bg), "bg28");
  // Unlike the bare parsers, parse() returns the value itself: a cell that breaks the grammar
  // becomes a fault of the table, so there is no result to test first.
  EXPECT_EQ(script.parse(2, TalkColumns::Index_FadeTime, game::parseFadeSpec).fromColorSeconds, 2.0f);
  EXPECT_EQ(script.parse(4, TalkColumns::Index_BgOption, game::parseBgOption).names.size(), 2u);
  EXPECT_EQ(script.parse(3, TalkColumns::Index_Question, game::parseQuestion).answers.size(), 2u);
}

TEST_F(ScenarioLoad, LoadPicksTheLanguageFolder) {
  struct Case {
    const char* prefix;
    const char* firstLine;
  };
  for (const Case& c : {Case{"CsvEng/", "The house stands dark against the rain."},
                        Case{"CsvJP/", "雨の中、家は暗くそびえている。"}}) {
    // Both paths differ only in the language folder, so a different first line proves which file
    // was read.
    game::TalkTable script = game::TalkTable::load(
        TalkScenario::scriptResource({enumGameMode::MainStory, "1-1", c.prefix}));
    EXPECT_EQ(script.cell(0, TalkColumns::Index_Serif), c.firstLine);
  }
}

TEST_F(ScenarioLoad, FaultsWriteOneLineNamingTableRowAndCell) {
  struct Case {
    const char* what;
    std::function<void()> step;
    const char* place;
  };
  // The first case uses script 1-1 as the shared table. Its first row has a tag, which would add a
  // line of its own if that table were indexed before 9-9 failed. The single line expected
  // therefore also holds the order: script first, then shared talks.
  const Case cases[] = {
      {"duplicate key", [] { TalkScenario::loadResources("CsvEng/MainStory/9-9", "CsvEng/MainStory/1-1"); },
       "table CsvEng/MainStory/9-9, row 2, cell 5 ::: System.Exceptions2"},
      {"short header", [] { game::TalkTable(game::CSVMethod::SplitCsvGrid("a\tb\nx\ty\n", true, "Short")); },
       "table Short ::: the header has 2 cells"},
      {"no script for the mode", [] { TalkScenario::load({enumGameMode::None, "", "CsvEng/"}); },
       "no talk script for game mode 0"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = faultLinesOf(c.step);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find(c.place), std::string::npos) << c.what << ": " << lines[0];
  }
}

TEST_F(ScenarioLoad, AShortRowFailsOnlyTheReadOfItsMissingCells) {
  // Its search tag (cell 5) is there, so the index is built.
  game::TalkTable table = game::TalkTable::load("CsvEng/MainStory/9-8");
  // Building the index reads only the search tag of each row, so a row cut off after that cell
  // still gets its key.
  game::TalkCommandIndex index = game::TalkCommandIndex::build(table, game::TalkCommandIndex::Kind::Script);
  EXPECT_EQ(index.find("s-short"), 1);
  EXPECT_EQ(table.cell(1, TalkColumns::Index_MainChara), "1");

  // The fault belongs to this read, not to the load: cell 6 is the first one after the search tag.
  const std::vector<std::string> lines = faultLinesOf([&] { table.cell(1, TalkColumns::Index_NextTag); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("table CsvEng/MainStory/9-8, row 1, cell 6 ::: short row"), std::string::npos) << lines[0];
  // The row before it still reads.
  EXPECT_EQ(table.cell(0, TalkColumns::Index_Damage), "");
}

TEST_F(ScenarioLoad, ARowWithoutItsSearchTagCellFailsTheIndex) {
  // The header has 17 cells, enough for the table to be accepted, but the row has three, so its
  // cell 5 is absent. An empty tag would merely leave the row without a key; an absent one fails
  // the build.
  game::TalkTable table(game::CSVMethod::SplitCsvGrid(
      "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\nonly three\t1\t2\n", true, "Cut"));
  const std::vector<std::string> lines =
      faultLinesOf([&] { game::TalkCommandIndex::build(table, game::TalkCommandIndex::Kind::Script); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("table Cut, row 0, cell 5"), std::string::npos) << lines[0];
}

TEST_F(ScenarioLoad, ABadCellIsOneFaultOfItsRowAndCell) {
  game::TalkTable table = game::TalkTable::load("CsvEng/MainStory/1-1");
  const std::vector<std::string> lines =
      faultLinesOf([&] { table.parse(0, TalkColumns::Index_Serif, game::parseFadeSpec); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("table CsvEng/MainStory/1-1, row 0, cell 0 ::: fade colour \"T\""), std::string::npos)
      << lines[0];
  // The script has seven rows, 0 to 6, so 7 is the first number past the end.
  const std::vector<std::string> outside = faultLinesOf([&] { table.cell(7, 0); });
  ASSERT_EQ(outside.size(), 1u);
  EXPECT_NE(outside[0].find("row 7, cell 0 ::: no such row"), std::string::npos) << outside[0];
}

}  // namespace
