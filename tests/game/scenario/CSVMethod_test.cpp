/*
 * Checks the path of a table from resource to grid, the search for a row in that grid and the
 * replacement of line-break markers in its texts. The loading tests use fixture files, the others
 * split small inline tables. Rows count from 0 after the skipped header, and a cell missing from a
 * short row is absent, which differs from an empty one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/CSVMethodExtensions.h"
#include "game/scenario/TableError.h"
#include "TableFixture.h"

using game::CsvGrid;
using game::CSVMethod;

namespace {

using CSVMethodTest = game::testing_support::TableTest;

TEST_F(CSVMethodTest, CSVLoadReadsLogsAndReleasesTheResource) {
  CsvGrid grid = CSVMethod::CSVLoad("CsvEng/TalkCommon", true);
  ASSERT_EQ(grid.rows(), 1);
  EXPECT_EQ(grid.text(0, 1), "English line@second");
  EXPECT_EQ(grid.name(), "CsvEng/TalkCommon");
  EXPECT_TRUE(engine::Log::contains("ReadFile_ResourcesCsvEng/TalkCommon"));
  // Nothing of the table stays cached once the grid is built.
  EXPECT_EQ(engine_.resources().cachedCount(), 0u);
}

// Commas split cells even inside quotes, so one quoted text becomes cells 1 and 2, each keeping
// its quote mark. Row 0 is shorter than the three columns, so its last cell is absent.
TEST_F(CSVMethodTest, ACommaTableFromACsvFileKeepsQuoteHalves) {
  CsvGrid grid = CSVMethod::CSVLoad("CsvEng/CommaTable", true);
  ASSERT_EQ(grid.rows(), 2);
  EXPECT_EQ(grid.columns(), 3);
  EXPECT_TRUE(grid.isAbsent(0, 2));
  EXPECT_EQ(grid.text(1, 1), "\"quoted");
  EXPECT_EQ(grid.text(1, 2), " split\"");
}

TEST_F(CSVMethodTest, AMissingTableFailsTheLoadNamingIt) {
  engine::Log::setQuiet(true);
  try {
    CSVMethod::CSVLoad("CsvEng/NoSuchTable", true);
    FAIL() << "expected a TableError";
  } catch (const game::TableError& e) {
    EXPECT_NE(std::string(e.what()).find("CsvEng/NoSuchTable"), std::string::npos);
  }
  engine::Log::setQuiet(false);
  // The line about reading is written before the load fails, and it reaches the history even while
  // the log is quiet.
  EXPECT_TRUE(engine::Log::contains("ReadFile_ResourcesCsvEng/NoSuchTable"));
}

TEST(GetIndexRow, FindsTheFirstMatchSkippingAbsentCellsElseMinusOne) {
  CsvGrid grid = CSVMethod::SplitCsvGrid("tag,a,b\nx\ns1,,one\ns2,,two\ns1,,again\n", true);
  // Without the header, "x" is row 0 and "s1" stands in rows 1 and 3; the first one wins.
  EXPECT_EQ(CSVMethod::_GetIndex_Row(grid, "s1", 0), 1);
  EXPECT_EQ(CSVMethod::_GetIndex_Row(grid, "two", 2), 2);
  // Row 0's cell in column 2 is absent: it never equals "" either.
  EXPECT_EQ(CSVMethod::_GetIndex_Row(grid, "", 1), 1);
  // Column 2 holds texts in rows 1 to 3 and nothing in row 0, so no cell equals the empty text.
  EXPECT_EQ(CSVMethod::_GetIndex_Row(grid, "", 2), -1);
  EXPECT_EQ(CSVMethod::_GetIndex_RowNoErrorChk(grid, "s9", 0), -1);
}

TEST(GetTextDataRow, ReadsTheTaggedRowAndReplacesTheMarkerWhenAsked) {
  CsvGrid grid = CSVMethod::SplitCsvGrid("tag\ttext\nhello\tone@two@three\n", true, "T");
  // The row is found by "hello" in column 0 and the text is taken from column 1. Unlike the index
  // search, which returns -1, an unknown tag throws here.
  EXPECT_EQ(CSVMethod::_GetTextData_Row(grid, "hello", 1, 0, true), "one\ntwo\nthree");
  EXPECT_EQ(CSVMethod::_GetTextData_Row(grid, "hello", 1, 0, false), "one@two@three");
  EXPECT_THROW(CSVMethod::_GetTextData_Row(grid, "missing", 1, 0, true), game::TableError);
}

TEST(TextReplacement, ReplacesEveryMarkerAndKeepsEmptyText) {
  // Neighbouring markers and one at the end are each replaced, so none is merged or dropped. The
  // marker may also be longer than one character, as "<br>" shows.
  EXPECT_EQ(CSVMethod::_TextReplacement("a@@b@", "@"), "a\n\nb\n");
  EXPECT_EQ(CSVMethod::_TextReplacement("a<br>b", "<br>"), "a\nb");
  EXPECT_EQ(CSVMethod::_TextReplacement("", "@"), "");
  EXPECT_EQ(game::CSVMethodExtensions::BreakLineReplacement("x@y", '@'), "x\ny");
  EXPECT_EQ(game::CSVMethodExtensions::BreakLineReplacement("", '@'), "");
}

}  // namespace
