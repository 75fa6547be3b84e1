/*
 * Checks the table that turns a speaker's number into a name and a colour, loaded from the folder
 * of the current language. Talk rows are resolved through it by their speaker cell, and an empty
 * speaker gives an empty name. Numbers are compared as text, and an unknown number or a badly
 * shaped table ends in a TableError with a single log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/app/GlobalData.h"
#include "game/scenario/CharaTable.h"
#include "game/scenario/TalkScenario.h"
#include "ScenarioTestSupport.h"
#include "TableFixture.h"

using game::CharaTable;
using game::testing_support::faultLinesOf;

namespace {

using CharaData = game::testing_support::TableTest;

TEST_F(CharaData, NamesAndColoursByNumberInTheLanguageFolder) {
  CharaTable english = CharaTable::load(game::GlobalData::GetCSVResource());
  EXPECT_EQ(english.grid().name(), "CsvEng/CharaData");
  EXPECT_EQ(english.GetCharaName("1"), "Mara");
  EXPECT_EQ(english.colorText("1"), "#d8c49aff");
  // An empty colour cell falls back to the text the name plate tries.
  EXPECT_EQ(english.colorText("2"), "b3b3b3");
  EXPECT_EQ(english.GetCharaName(""), "");
  // Matched exactly: "01" is not "1".
  EXPECT_FALSE(english.contains("01"));

  // The language has to change before GetCSVResource() is called again, since that call picks the
  // folder for the new load.
  game::GlobalData::AppLanguage = game::enumLanguage::Japanese;
  EXPECT_EQ(CharaTable::load(game::GlobalData::GetCSVResource()).GetCharaName("2"), "テオ");
}

TEST_F(CharaData, UnknownSpeakersAndShortRowsAreOneFaultLine) {
  CharaTable table = CharaTable::load(game::GlobalData::GetCSVResource());
  game::TalkTable script = game::TalkTable::load("CsvEng/MainStory/1-1");
  EXPECT_EQ(table.speakerName(script, 1), "Mara");
  EXPECT_EQ(table.speakerName(script, 0), "");

  struct Case {
    const char* what;
    std::function<void()> step;
    const char* place;
  };
  // The place named depends on the way in: an unknown speaker met through a talk row points to the
  // row and cell of the talk table, while the direct lookup points to the character table. The
  // steps hold `table` and `script` by reference and run only in the loop below.
  const Case cases[] = {
      {"unknown speaker of a talk row", [&] { table.speakerName(script, 6); },
       "table CsvEng/MainStory/1-1, row 6, cell 1 ::: unknown speaker \"7\", not in CsvEng/CharaData"},
      {"unknown number", [&] { table.GetCharaName("9"); }, "table CsvEng/CharaData, cell 0 ::: unknown speaker \"9\""},
      {"row without a colour cell", [&] { table.colorText("3"); }, "table CsvEng/CharaData, row 2, cell 2 ::: short row"},
      {"table of two columns", [] { CharaTable(game::CSVMethod::SplitCsvGrid("n\tname\n1\tA\n", true, "Two")); },
       "table Two ::: the header has 2 cells"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = faultLinesOf(c.step);
    // Exactly one line is expected, so a fault must not be logged again on its way up to the
    // caller.
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find(c.place), std::string::npos) << c.what << ": " << lines[0];
  }
}

}  // namespace
