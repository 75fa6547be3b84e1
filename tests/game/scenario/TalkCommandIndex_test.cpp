/*
 * Checks which key each row of a talk table is filed under, using tables in which only the search
 * tags matter. A tag that opens a block is its own key, and an end tag after it gets the block's
 * name appended, so equal end tags in different blocks stay apart. Script and common tables differ
 * in which tags open a block and which end tags are extended, so each kind has its own
 * expectations. Keys must be unique within a table. The fault tests read the log as well, because
 * a fault must leave exactly one line there.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "game/scenario/TableError.h"
#include "game/scenario/TalkCommandIndex.h"
#include "ScenarioTestSupport.h"

using game::TalkCommandIndex;
using game::testing_support::faultLinesOf;
using game::testing_support::scenarioFaultsSince;
using game::testing_support::talkTableOfTags;
using Entries = std::map<std::string, int, std::less<>>;

namespace {

// The keys are the whole expected map, so an extra entry fails a case just as a missing one does.
struct IndexCase {
  const char* what;
  std::vector<std::string> tags;
  Entries keys;
};

class ScriptIndexKeys : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ScriptIndexKeys, KeysFollowTheOpenBlock) {
  const IndexCase& c = GetParam();
  // Rows with an empty tag get no key but still count: in the first case the "e" after the empty
  // row is "es1" at 2.
  TalkCommandIndex index = TalkCommandIndex::build(talkTableOfTags(c.tags), TalkCommandIndex::Kind::Script);
  EXPECT_EQ(index.entries(), c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptIndexKeys,
    ::testing::Values(
        IndexCase{"two blocks", {"s1", "", "e", "s2", "e"}, {{"s1", 0}, {"es1", 2}, {"s2", 3}, {"es2", 4}}},
        IndexCase{"end before any block", {"e", "s1", "e"}, {{"e", 0}, {"s1", 1}, {"es1", 2}}},
        IndexCase{"other tag keeps the block", {"s3", "x7", "e"}, {{"s3", 0}, {"x7", 1}, {"es3", 2}}},
        IndexCase{"t q T open blocks", {"t1", "e", "q2", "e", "TeijiTansaku-1-item05", "e"},
                  {{"t1", 0}, {"et1", 1}, {"q2", 2}, {"eq2", 3}, {"TeijiTansaku-1-item05", 4},
                   {"eTeijiTansaku-1-item05", 5}}},
        IndexCase{"one-row talk opens a block", {"s7-e", "e"}, {{"s7-e", 0}, {"es7-e", 1}}},
        IndexCase{"longer e tag gets the block", {"s1", "end"}, {{"s1", 0}, {"ends1", 1}}}),
    [](const auto& info) {
      // Test names allow only letters, digits and underscores, so "two blocks" becomes
      // "two_blocks". Descriptions that differ only in other characters would collide.
      std::string name = info.param.what;
      for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(CommonIndexKeys, OnlySAndTOpenBlocksAndTwoCharacterEndTagsTakeTheBlock) {
  // "q5" and "x" keep the block "t2"; a bare "e" is keyed as written.
  TalkCommandIndex index = TalkCommandIndex::build(
      talkTableOfTags({"", "s1", "e1", "t2", "q5", "e", "x", "end"}, "TalkCommon"),
      TalkCommandIndex::Kind::Common);
  // "e1" is extended by its block "s1", but "end" has three characters and stays as it is, where a
  // script would make it "ends1". The empty first tag keeps row 0 free, since a common table does
  // not index a tag there.
  const Entries expected{{"s1", 1}, {"e1s1", 2}, {"t2", 3}, {"q5", 4}, {"e", 5}, {"x", 6}, {"end", 7}};
  EXPECT_EQ(index.entries(), expected);
}

TEST(CommonIndexKeys, EndBeforeAnyBlockIsKeyedAsWritten) {
  EXPECT_EQ(TalkCommandIndex::commonKey("e", "").key, "e");
  EXPECT_EQ(TalkCommandIndex::commonKey("e1", "").key, "e1");
  // A capital "T" opens no block in a common table, so "s1" stays open, unlike in a script.
  EXPECT_EQ(TalkCommandIndex::commonKey("T1", "s1").openBlock, "s1");
}

TEST(CommonIndexKeys, ATagOnTheFirstRowIsReportedOnceAndNotFound) {
  // Only lines logged after this mark are counted, whatever earlier tests have written.
  const size_t mark = engine::Log::historyMark();
  engine::Log::setQuiet(true);
  TalkCommandIndex index =
      TalkCommandIndex::build(talkTableOfTags({"s-first", "s-second"}, "TalkCommon"), TalkCommandIndex::Kind::Common);
  engine::Log::setQuiet(false);
  EXPECT_EQ(index.find("s-first"), -1);
  EXPECT_EQ(index.find("s-second"), 1);
  const std::vector<std::string> lines = scenarioFaultsSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("table TalkCommon, row 0, cell 5"), std::string::npos) << lines[0];
}

TEST(CommandIndex, FindGivesMinusOneForAMissingKey) {
  TalkCommandIndex index = TalkCommandIndex::build(talkTableOfTags({"s1", "e"}), TalkCommandIndex::Kind::Script);
  EXPECT_EQ(index.find("s1"), 0);
  // Keys match whole: "s1" does not answer for "s1-e".
  EXPECT_EQ(index.find("s1-e"), -1);
  EXPECT_EQ(index.find(""), -1);
}

// The place is that of the later row, the one that finds its key taken.
struct DuplicateCase {
  TalkCommandIndex::Kind kind;
  std::vector<std::string> tags;
  const char* place;
  const char* key;
};

TEST(CommandIndex, ADuplicateKeyFailsTheBuildWithOneLineNamingBothRows) {
  // The message joins the key directly to "System.Exception", so the key "es1" reads
  // "System.Exceptiones1".
  const DuplicateCase cases[] = {
      {TalkCommandIndex::Kind::Script, {"s1", "e", "s2", "s1"}, "table Inline, row 3, cell 5", "System.Exceptions1"},
      // Two ends under one block collide too.
      {TalkCommandIndex::Kind::Script, {"s1", "e", "e"}, "table Inline, row 2, cell 5", "System.Exceptiones1"},
      {TalkCommandIndex::Kind::Common, {"", "s1", "e", "s1"}, "table Inline, row 3, cell 5", "System.Exceptions1"},
  };
  for (const DuplicateCase& c : cases) {
    const std::vector<std::string> lines =
        faultLinesOf([&] { TalkCommandIndex::build(talkTableOfTags(c.tags), c.kind); });
    ASSERT_EQ(lines.size(), 1u) << c.place;
    EXPECT_NE(lines[0].find(c.place), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    // The line also points to the earlier row that holds the key.
    EXPECT_NE(lines[0].find("already the row"), std::string::npos) << lines[0];
  }
}

TEST(CommonIndexKeys, SharedTalksEndOnTwoCharacterTagsToStayApart) {
  TalkCommandIndex index = TalkCommandIndex::build(talkTableOfTags({"", "s-a", "e1", "s-b", "e1"}),
                                                   TalkCommandIndex::Kind::Common);
  // The same "e1" appears under both talks and is told apart by the block: rows 2 and 4 get
  // different keys.
  EXPECT_EQ(index.find("e1s-a"), 2);
  EXPECT_EQ(index.find("e1s-b"), 4);
  // Two bare "e" ends collide: the second fails the build with one line.
  const std::vector<std::string> lines = faultLinesOf([] {
    TalkCommandIndex::build(talkTableOfTags({"", "s-a", "e", "s-b", "e"}), TalkCommandIndex::Kind::Common);
  });
  ASSERT_EQ(lines.size(), 1u);
  // A bare "e" is not extended in a common table, so the key is just "e" and the second one
  // collides.
  EXPECT_NE(lines[0].find("System.Exceptione"), std::string::npos) << lines[0];
}

}  // namespace
