/*
 * Checks how table text becomes a grid, by splitting small literal tables and comparing the result
 * with rows written by hand. The parameterized cases cover the rules of lines, separators and
 * cells: each runs through one test body, which turns the grid into plain strings with a marker
 * for absent cells. The separate tests below cover what such a comparison cannot show: absent
 * against empty cells, reads outside the grid, tables that must fail, and the bounds on size.
 * Failures are caught as exceptions so that their text can be searched for the table, row and
 * cell. The log history is shared by the whole process, so the test that compares it clears it
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TableError.h"

using game::CsvCell;
using game::CsvGrid;
using game::CSVMethod;

namespace {

// A row as written in the expectations: "~" stands for an absent cell.
using Row = std::vector<std::string>;
constexpr const char* kAbsent = "~";

// Absent cells become the marker here, so a single vector comparison tells them from empty ones. A
// case whose text really held a lone "~" could not be told from an absent cell.
std::vector<Row> cellsOf(const CsvGrid& grid) {
  std::vector<Row> rows;
  for (int r = 0; r < grid.rows(); ++r) {
    Row row;
    for (int c = 0; c < grid.columns(); ++c) {
      CsvCell cell = grid.cell(r, c);
      row.push_back(cell.isAbsent() ? kAbsent : cell.str());
    }
    rows.push_back(row);
  }
  return rows;
}

// The width is stated apart from the rows because a grid without rows still has one: "h1,h2\n"
// with its first line skipped gives 2 columns and an empty list.
struct SplitCase {
  const char* name;
  std::string text;
  bool skipFirstLine;
  int columns;
  std::vector<Row> rows;
};

// Test names and failure messages show the case by its name.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }


class SplitCsvGridCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvGridCases, GivesTheGridAsWritten) {
  const SplitCase& c = GetParam();
  CsvGrid grid = CSVMethod::SplitCsvGrid(c.text, c.skipFirstLine, "case");
  EXPECT_EQ(grid.columns(), c.columns);
  EXPECT_EQ(cellsOf(grid), c.rows);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, SplitCsvGridCases,
    testing::Values(
        SplitCase{"CommaTable", "a,b,c\nd,e,f\n", false, 3, {{"a", "b", "c"}, {"d", "e", "f"}}},
        SplitCase{"HeaderSkippedStillFixesColumns", "h1,h2,h3\nx\n", true, 3, {{"x", kAbsent, kAbsent}}},
        SplitCase{"OnlyAHeaderGivesNoRows", "h1,h2\n", true, 2, {}},
        // The header's TAB makes the whole table tab-separated: the comma
        // stays inside the first cell.
        SplitCase{"TabChosenByTheFirstLine", "h1\th2\none,two\tthree\n", true, 2, {{"one,two", "three"}}},
        SplitCase{"CommaWhenTheFirstLineHasNoTab", "h1,h2\na\tb,c\n", true, 2, {{"a\tb", "c"}}},
        SplitCase{"EmptyCellsAreNotAbsent", "a,b,c,d\nx,,y,\n", true, 4, {{"x", "", "y", ""}}},
        SplitCase{"ShortLineLeavesTheRestAbsent", "a,b,c,d\nx,y\n", true, 4, {{"x", "y", kAbsent, kAbsent}}},
        SplitCase{"BlankLinesAndFinalBreakAddNoRows", "a,b\n\n1,2\n\n\n3,4\n\n", false, 2,
                  {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        SplitCase{"CrLfCountsAsOneBreak", "a,b\r\n1,2\r\n", false, 2, {{"a", "b"}, {"1", "2"}}},
        SplitCase{"LfCrCountsAsOneBreak", "a,b\n\r1,2\n\r", false, 2, {{"a", "b"}, {"1", "2"}}},
        SplitCase{"LoneCrEndsALine", "a,b\r1,2", false, 2, {{"a", "b"}, {"1", "2"}}},
        SplitCase{"LeadingBreaksVanish", "\r\n\na,b\n1,2", true, 2, {{"1", "2"}}},
        SplitCase{"BlanksAreKeptAndALineOfBlanksIsALine", "a,b\n \n x , y \n", false, 2,
                  {{"a", "b"}, {" ", kAbsent}, {" x ", " y "}}},
        // Quotes have no meaning: the comma inside them separates.
        SplitCase{"QuotesDoNotProtectSeparators", "a,b,c\n\"one,two\",3\n", true, 3, {{"\"one", "two\"", "3"}}},
        SplitCase{"SeparatorsOnlyLineGivesEmptyCells", "a,b,c\n,,\n", true, 3, {{"", "", ""}}},
        SplitCase{"AtMarkerIsKeptAsWritten", "a\nline@break\n", false, 1, {{"a"}, {"line@break"}}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(CsvCell, AbsentDiffersFromEmptyButNeitherHasText) {
  // The row ",x" has two of three cells: cell 0 is empty, cell 1 is "x" and cell 2 is absent.
  CsvGrid grid = CSVMethod::SplitCsvGrid("a,b,c\n,x\n", true);
  CsvCell empty = grid.cell(0, 0);
  CsvCell absent = grid.cell(0, 2);
  EXPECT_TRUE(empty == "");
  EXPECT_FALSE(absent == "");
  EXPECT_FALSE(empty == absent);
  EXPECT_TRUE(absent == CsvCell());
  EXPECT_FALSE(empty.hasText());
  EXPECT_FALSE(absent.hasText());
  EXPECT_TRUE(grid.hasText(0, 1));
  // text() gives "" for an absent cell too, so a caller that must tell the two apart needs
  // isAbsent() or a comparison of cells.
  EXPECT_EQ(grid.text(0, 2), "");
}

TEST(SplitCsvGrid, ReadingOutsideTheGridIsATableFaultNamingTheCell) {
  // With the header skipped, the grid is one row of two cells, so cell 2 and row 1 are the first
  // positions outside it.
  CsvGrid grid = CSVMethod::SplitCsvGrid("a,b\n1,2\n", true, "CsvEng/Small");
  // Caught by hand rather than with EXPECT_THROW, because the message has to be read as well.
  try {
    (void)grid.cell(0, 2);
    FAIL() << "expected a TableError";
  } catch (const game::TableError& e) {
    EXPECT_NE(std::string(e.what()).find("table CsvEng/Small, row 0, cell 2"), std::string::npos) << e.what();
  }
  EXPECT_THROW((void)grid.cell(1, 0), game::TableError);
  EXPECT_THROW((void)grid.cell(-1, 0), game::TableError);
}

TEST(SplitCsvGrid, ATableWithoutLinesFails) {
  // Neither text leaves a line after the breaks are dropped, so there is no first line to take a
  // width from. That fails whether or not the first line is to be skipped.
  EXPECT_THROW(CSVMethod::SplitCsvGrid("", false, "empty"), game::TableError);
  EXPECT_THROW(CSVMethod::SplitCsvGrid("\r\n\n\r", true, "breaks"), game::TableError);
}

// The header holds two cells, the next line three: the reader reports the
// row, the first cell that does not fit and every cell of the line, then
// fails the load.
TEST(SplitCsvGrid, ALineLongerThanTheFirstLogsItsCellsAndFails) {
  // The list at the end is compared whole, so lines left by earlier tests would break it.
  engine::Log::clearHistory();
  try {
    CSVMethod::SplitCsvGrid("h1,h2\nalpha,beta,gamma\n", true, "CsvEng/Long");
    FAIL() << "expected a TableError";
  } catch (const game::TableError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("table CsvEng/Long, row 0, cell 2"), std::string::npos) << what;
    // The two counts differ: the row leaves out the skipped header, while the line counts from 1
    // with the header included.
    EXPECT_NE(what.find("line 2"), std::string::npos) << what;
  }
  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine::Log::history()) {
    if (line.channel == "scenario") lines.push_back(line.text);
  }
  // x is the row and y the first cell beyond the width of 2. The cells that do fit are logged as
  // well, in their order.
  EXPECT_EQ(lines, (std::vector<std::string>{"x:0", "y:2", "st[j]:alpha", "st[j]:beta", "st[j]:gamma"}));
}

}  // namespace

namespace {

// A header of 20,000 cells over short rows used to cost a cell slot for
// every column of every row (gigabytes for a 60 KB table); rows now cost
// what they hold, and a wide row still reads each of its cells.
TEST(SplitCsvGrid, AWideHeaderCostsNoMoreThanItsText) {
  std::string text = "h";
  for (int c = 1; c < 20000; ++c) text += ",h" + std::to_string(c);
  text += '\n';
  for (int r = 0; r < 3000; ++r) text += "a" + std::to_string(r) + ",b\n";
  // Taken before the move below, after which the string's content can no longer be relied on.
  const size_t size = text.size();
  CsvGrid grid = CSVMethod::SplitCsvGrid(std::move(text), false, "CsvEng/Wide");
  EXPECT_EQ(grid.columns(), 20000);
  EXPECT_EQ(grid.rows(), 3001);
  // A slot for each position would take 20,000 × 3,001, about 60 million entries, while the text
  // is only about 152 KB.
  EXPECT_LT(grid.indexBytes(), size);
  EXPECT_EQ(grid.text(0, 0), "h");
  EXPECT_EQ(grid.text(0, 19999), "h19999");
  EXPECT_EQ(grid.text(0, 12345), "h12345");
  EXPECT_EQ(grid.text(3000, 1), "b");
  // The last row holds two cells, so its far end must read as absent although no slot is stored
  // for it.
  EXPECT_TRUE(grid.isAbsent(3000, 19999));
}

TEST(SplitCsvGrid, ATableBeyondItsBoundFailsNamingTheTableAndTheBound) {
  using game::CsvGridBuilder;
  struct Case {
    const char* name;
    std::string text;
    CsvGridBuilder::Limits limits;
    const char* says;
  };
  // Each case leaves the other bound at 100, so just one can be exceeded. The first text is 8
  // bytes against 7. The header counts towards the cells even when it is skipped: three lines of
  // two make 6 against 5, and a lone header of six fails too.
  const Case cases[] = {
      {"bytes", "a,b\n1,2\n", {.bytes = 7, .cells = 100}, "table CsvEng/Big: 8 bytes of text, beyond the 7"},
      {"cells in rows", "a,b\n1,2\n3,4\n", {.bytes = 100, .cells = 5}, "table CsvEng/Big: more than 5 cells"},
      {"cells in the header", "a,b,c,d,e,f\n", {.bytes = 100, .cells = 5}, "table CsvEng/Big: more than 5 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CsvGridBuilder::split(c.text, true, "CsvEng/Big", c.limits);
      FAIL() << "expected a TableError";
    } catch (const game::TableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Exactly at the bound is allowed.
  EXPECT_EQ(CsvGridBuilder::split("a,b\n1,2\n3,4\n", true, "CsvEng/Big", {.bytes = 12, .cells = 6}).rows(), 2);
}

}  // namespace
