/*
 * Checks how the player picks its language number from a command-line flag, the environment and
 * the language folders of a content pack. The fixture builds a throwaway pack in the temporary
 * directory, and chooseLanguage is run against it with environments written out by hand, so the
 * real environment of the test run plays no part. The mapping from locale names is also tested
 * alone, without a pack. Warnings are read back from the engine's log history, which the tests
 * share.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "apps/player/LanguageChoice.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using player::LanguageEnvironment;

constexpr int kJp = 1;
constexpr int kEng = 2;
constexpr int kCt = 3;

// A content pack with English and Japanese tables and no Traditional
// Chinese folder.
class LanguageChoiceTest : public ::testing::Test {
 protected:
  // The folders stay empty, so their presence alone decides whether a language is available. The
  // process id in the name keeps test processes running at the same time apart. Quieting the log
  // does not stop its history, which the tests below read.
  void SetUp() override {
    assets_ = fs::temp_directory_path() / ("ashwood-lang-" + std::to_string(::getpid()));
    fs::create_directories(assets_ / "CsvEng");
    fs::create_directories(assets_ / "CsvJP");
    engine::Log::setQuiet(true);
  }
  void TearDown() override {
    engine::Log::setQuiet(false);
    fs::remove_all(assets_);
  }
  fs::path assets_;
};

TEST_F(LanguageChoiceTest, FlagThenVariableThenLocale) {
  struct Case {
    std::optional<int> flag;
    LanguageEnvironment environment;
    int expected;
  };
  // The environment's values stand in the order of the variables: ASHWOOD_LANG, LC_ALL,
  // LC_MESSAGES, LANG. A null pointer means unset.
  const Case cases[] = {
      {kEng, {"jp", "ja_JP.UTF-8", nullptr, nullptr}, kEng},  // the flag wins over everything
      {std::nullopt, {"eng", "ja_JP.UTF-8", nullptr, nullptr}, kEng},  // then $ASHWOOD_LANG
      {std::nullopt, {"", "", "ja_JP.UTF-8", "en_GB.UTF-8"}, kJp},     // empty is unset: LC_MESSAGES
      {std::nullopt, {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", nullptr}, kEng},  // LC_ALL before LC_MESSAGES
      {std::nullopt, {nullptr, nullptr, nullptr, "de_DE.UTF-8"}, kEng},        // any other locale
      {std::nullopt, {nullptr, nullptr, nullptr, nullptr}, kJp},               // no locale at all
      {std::nullopt, {"fr", nullptr, nullptr, "en_US"}, kEng},  // an unknown variable is ignored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(player::chooseLanguage(c.flag, c.environment, assets_), c.expected)
        << (c.environment.ashwoodLang ? c.environment.ashwoodLang : "-") << " / "
        << (c.environment.lang ? c.environment.lang : "-");
  }
  // Left by the last case: "fr" is reported and skipped, and LANG's "en_US" then decides.
  EXPECT_TRUE(engine::Log::contains("ASHWOOD_LANG >> \"fr\""));
}

TEST(LanguageFromLocale, NamesOfTheLocale) {
  // Among the Chinese locales, Taiwan, Hong Kong and the Hant script give Traditional Chinese,
  // while zh_CN goes to English like other foreign locales. "C" and "POSIX" count as no locale and
  // give Japanese.
  const std::pair<const char*, int> cases[] = {
      {"ja_JP.UTF-8", kJp}, {"ja", kJp},          {"zh_TW.UTF-8", kCt}, {"zh_HK", kCt},
      {"zh_Hant_TW", kCt},  {"zh_CN.UTF-8", kEng}, {"C", kJp},          {"C.UTF-8", kJp},
      {"POSIX", kJp},       {"en_US.UTF-8", kEng}, {"fr_FR", kEng},
  };
  for (const auto& [locale, expected] : cases) EXPECT_EQ(player::languageFromLocale(locale), expected) << locale;
}

TEST_F(LanguageChoiceTest, AMissingFolderFallsBackToJapaneseWithOneLine) {
  // Counting starts at this mark, so lines logged earlier do not add to the two expected.
  size_t mark = engine::Log::historyMark();
  EXPECT_EQ(player::chooseLanguage(kCt, {}, assets_), kJp);
  EXPECT_EQ(player::chooseLanguage(std::nullopt, {nullptr, "zh_TW.UTF-8", nullptr, nullptr}, assets_), kJp);
  int lines = 0;
  for (size_t i = mark; i < engine::Log::history().size(); ++i) {
    if (engine::Log::history()[i].text.find("language folder missing >> ") != std::string::npos) ++lines;
  }
  EXPECT_EQ(lines, 2);  // one per choice
  // A pack with its folder keeps the language, without a line.
  mark = engine::Log::historyMark();
  EXPECT_EQ(player::chooseLanguage(kEng, {}, assets_), kEng);
  EXPECT_FALSE(engine::Log::containsSince(mark, "language folder missing"));
}

}  // namespace
