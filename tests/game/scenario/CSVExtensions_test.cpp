/*
 * Checks how text tables turn into typed records or into a map from key to value. The parsing
 * tests read fixture tables from the folder of the current language, which folder() looks up at
 * each call, while line splitting and header binding are tried directly on inline data. Columns
 * are found by header name, or by the order of the declared fields when the header is skipped, and
 * a table that can't be bound or lacks a value ends in a TableError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GlobalData.h"
#include "game/scenario/CSVExtensions.h"
#include "game/scenario/TableError.h"
#include "TableFixture.h"

using game::CSVExtensions;

namespace {

// The order inside CsvProperties() matters: when the header is skipped, the first property takes
// column 0 and the second column 1. The defaulted comparison lets EXPECT_EQ compare whole lists of
// records.
struct ArtRecord {
  std::string Index;
  std::string Images;
  static std::vector<CSVExtensions::CsvProperty<ArtRecord>> CsvProperties() {
    return {{"Index", &ArtRecord::Index}, {"Images", &ArtRecord::Images}};
  }
  bool operator==(const ArtRecord&) const = default;
};

// The folder of the fixture's language (TableTest plays in English).
std::string_view folder() { return game::GlobalData::GetCSVResource(); }

// GoogleTest finds this function through the namespace of ArtRecord, so the two must stay
// together. Failure messages then show the fields and not raw bytes.
void PrintTo(const ArtRecord& r, std::ostream* os) { *os << "{" << r.Index << ", " << r.Images << "}"; }

using ParseFromResource = game::testing_support::TableTest;

TEST_F(ParseFromResource, BindsByHeaderAndSkipsEmptyLinesAndEmptyFirstCells) {
  auto records = CSVExtensions::ParseFromResource<ArtRecord>(folder(), "gallery - art", false);
  EXPECT_EQ(records, (std::vector<ArtRecord>{{"1", "art/01"}, {"2", "art/02"}, {"3", "art/03"}}));
}

TEST_F(ParseFromResource, HeaderNamesChooseTheColumnsAndOtherCellsAreIgnored) {
  auto records = CSVExtensions::ParseFromResource<ArtRecord>(folder(), "ArtReordered", false);
  EXPECT_EQ(records, (std::vector<ArtRecord>{{"10", "art/10"}, {"11", "art/11"}}));
}

// The first cell, "art/20", lands in Index although it looks like an image path, because only the
// position counts here.
TEST_F(ParseFromResource, SkippingTheHeaderBindsFieldsInDeclarationOrder) {
  auto records = CSVExtensions::ParseFromResource<ArtRecord>(folder(), "ArtUnbound", true);
  EXPECT_EQ(records, (std::vector<ArtRecord>{{"art/20", "20"}}));
}

TEST_F(ParseFromResource, TwoFieldsLeftOnColumnZeroFailTheLoad) {
  // The same table with its header read: neither field finds its column, both keep the starting
  // index 0, and that clash is refused.
  EXPECT_THROW(CSVExtensions::ParseFromResource<ArtRecord>(folder(), "ArtUnbound", false), game::TableError);
}

TEST(BindIndexToCsvDescriptors, ALaterHeaderCellOfTheSameNameMovesTheField) {
  std::vector<CSVExtensions::CsvDescriptor<ArtRecord>> descriptors{
      {{"Index", &ArtRecord::Index}, "Index", 0}, {{"Images", &ArtRecord::Images}, "Images", 0}};
  CSVExtensions::BindIndexToCsvDescriptors<ArtRecord>({"Images", "Index", "x", "Index"}, descriptors);
  // "Index" stands at positions 1 and 3, and the last match stays. "Images" keeps 0 because its
  // header cell really is there.
  EXPECT_EQ(descriptors[0].Index, 3);
  EXPECT_EQ(descriptors[1].Index, 0);
}

TEST(SplitLines, EachBreakFormEndsOneLineAndEmptyLinesRemain) {
  // "\r\n" and "\n\r" each count as one break, just like a single "\n" or "\r".
  EXPECT_EQ(CSVExtensions::SplitLines("a\r\nb\n\rc\nd\re"),
            (std::vector<std::string_view>{"a", "b", "c", "d", "e"}));
  // Two equal characters are two breaks, so an empty line lies between them, and a break at the
  // very end leaves one more empty line.
  EXPECT_EQ(CSVExtensions::SplitLines("a\n\nb\n"), (std::vector<std::string_view>{"a", "", "b", ""}));
  EXPECT_EQ(CSVExtensions::SplitLines("a\r\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
}

using ParseFromResourceToDictionary = game::testing_support::TableTest;

TEST_F(ParseFromResourceToDictionary, TheFirstRowOfAKeyWinsAndEmptyKeysAreSkipped) {
  auto map = CSVExtensions::ParseFromResourceToDictionary(folder(), "Common_Popup", 1);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("title"), "First title");
  EXPECT_EQ(map.at("body"), "Line@two");
  // Start row 1 leaves out the header row, whose first cell is "key"; start row 0 takes it in as
  // an ordinary entry.
  EXPECT_FALSE(map.contains("key"));
}

TEST_F(ParseFromResourceToDictionary, TheStartRowIncludesTheHeaderWhenZero) {
  auto map = CSVExtensions::ParseFromResourceToDictionary(folder(), "Common_Popup", 0);
  EXPECT_EQ(map.at("key"), "value");
}

TEST_F(ParseFromResourceToDictionary, ANewKeyWithoutAValueFailsNamingTheRow) {
  try {
    CSVExtensions::ParseFromResourceToDictionary(folder(), "Dictionary_MissingValue", 1);
    FAIL() << "expected a TableError";
  } catch (const game::TableError& e) {
    // The message has to give table, row and cell, so that the faulty place can be found from the
    // log alone.
    EXPECT_NE(std::string(e.what()).find("table CsvEng/Dictionary_MissingValue, row 2, cell 1"), std::string::npos)
        << e.what();
  }
}

}  // namespace
