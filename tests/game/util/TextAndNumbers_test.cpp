// The string, number, colour and debug-output helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/util/MyLibDebug.h"
#include "game/util/NumberExtensions.h"
#include "game/util/StringExtensions.h"

namespace game::util {
namespace {

TEST(StringExtensions, PiecesSearchesAndCase) {
  // Placeholders pick arguments by index, so the text may use them in any order, and doubled
  // braces come out as single ones.
  EXPECT_EQ(Fmt("{1} met {0} {{twice}}", {"Nagi", "Toya"}), "Toya met Nagi {twice}");
  EXPECT_THROW(Fmt("{2}", {"a"}), std::invalid_argument);
  EXPECT_EQ(Last("lantern", 3), "ern");
  try {
    // Caught by hand because the message is compared too; a call that returns normally reaches
    // ADD_FAILURE.
    Last("abc", 4);
    ADD_FAILURE() << "no failure";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot return more characters than exist in the string (wanted 4 string contains 3");
  }
  EXPECT_EQ(SnakeCase("PlayerName"), "player_name");
  EXPECT_EQ(SnakeCase("already"), "already");
  EXPECT_EQ(Capitalize("house of ash"), "House of ash");
  // The third "<" has no closing mark after it, so "c" is not extracted.
  EXPECT_EQ(ExtractFromString("<a> and <b> and <c", "<", ">"), (std::vector<std::string>{"a", "b"}));
  // Only two characters are left from index 4, so the length of 10 is cut to 2 and "ef" is
  // replaced.
  EXPECT_EQ(ReplaceAt("abcdef", 4, 10, "XY"), "abcdXY");
  // Matches do not overlap: after the hit at 0 the search goes on at 2, so index 1 is not
  // reported.
  EXPECT_EQ(AllIndexesOf("aaaa", "aa"), (std::vector<size_t>{0, 2}));
  EXPECT_TRUE(AllIndexesOf("abc", "").empty());
  EXPECT_FALSE(HasValue(std::nullopt));
  EXPECT_TRUE(IsNullOrEmpty(std::string()));
}

TEST(StringExtensions, UrlCombineHasOneSlashAtTheSeam) {
  EXPECT_EQ(URLCombine("https://example.org/", "/pages/1"), "https://example.org/pages/1");
  EXPECT_EQ(URLCombine("https://example.org", "pages"), "https://example.org/pages");
  EXPECT_EQ(URLCombine("", "/pages"), "/pages");
  EXPECT_EQ(URLCombine("https://example.org/", ""), "https://example.org/");
}

TEST(StringExtensions, ToColorReadsSixOrEightHexDigits) {
  // The last pair is the alpha: hex 80 is 128, hence 128 / 255. The leading "#" is optional, and
  // six digits give an alpha of 1.
  EXPECT_EQ(ToColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(ToColor("00ff00"), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(ToColor("#12345"), std::nullopt);
  EXPECT_EQ(ToColor("GG0000"), std::nullopt);
}

TEST(NumberExtensions, ParityRangesAndPercentages) {
  // In C++ -3 % 2 is -1, so a parity test that compares the remainder with 1 would fail here.
  EXPECT_TRUE(IsOdd(-3));
  EXPECT_FALSE(IsEven(-3));
  EXPECT_TRUE(IsEven(0));
  // 15 lies past the end of 0..10 and is clamped to 1 by default; with the last argument false it
  // runs on to 1.5.
  EXPECT_FLOAT_EQ(MapToRange(15, 0, 10, 0, 1), 1);
  EXPECT_FLOAT_EQ(MapToRange(15, 0, 10, 0, 1, false), 1.5f);
  EXPECT_FLOAT_EQ(MapToRange(5, 0, 10, 1, 0), 0.5f);
  // The output range is reversed, so an input below 0 must be held at 1, the larger end.
  EXPECT_FLOAT_EQ(MapToRange(-5, 0, 10, 1, 0), 1);
  // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38.
  EXPECT_EQ(ToPercent(0.125f), 12);
  EXPECT_EQ(ToPercent(0.375f), 38);
  EXPECT_EQ(ToInt('7'), 7);
  static_assert(IsNumericExt<int8_t>() && IsNumericExt<uint64_t>() && IsNumericExt<double>());
  static_assert(!IsNumericExt<uint8_t>() && !IsNumericExt<bool>() && !IsNumericExt<char>());
}

TEST(MyLibDebug, LogTextsFollowTheSwitchAndExportsAppendAfterTheFirst) {
  EXPECT_EQ(LogColor::Red("door"), "door");
  // The switch is shared by the whole process, so it is turned on again for whatever runs next.
  MyLibDebug::ViewLogFlg = false;
  EXPECT_EQ(LogColor::Blue("door"), "");
  MyLibDebug::ViewLogFlg = true;

  OutputDebugFile::AddLogData("line");
  OutputDebugFile::Push_OutputLogData("ignored.txt");
  EXPECT_TRUE(MyLibDebug::ListData.empty());
  EXPECT_EQ(OutputDebugFile::GetFolderName("a/b/c.txt"), "a/b");

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ashwood-export-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << "left from before\n";
  // With the flag cleared, the next export counts as the first: it drops the old line, and the one
  // after it appends.
  MyLibDebug::FileOverride = false;
  ASSERT_TRUE(OutputDebugFile::DataExport_Text(file, {"first", "森"}));
  ASSERT_TRUE(OutputDebugFile::DataExport_Text(file, {"second"}));
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  EXPECT_EQ(text.str(), "first\n森\nsecond\n");
  std::filesystem::remove(file);
  MyLibDebug::FileOverride = false;

  EXPECT_EQ(Examine::ScreenshotName("2026/12/25 08:30:15"), "Screenshot_20261225_083015.jpg");
}

}  // namespace
}  // namespace game::util
