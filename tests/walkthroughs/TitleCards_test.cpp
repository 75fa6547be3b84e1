// The chapter and episode title cards of the shipped pack: every picture the
// talk engine names for them exists, and a stage start builds and draws both
// cards without a template fault or a missing picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/GlobalText.h"
#include "game/talk/TalkManager.h"
#include "tests/walkthroughs/ShippedPack.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEnglish = 2;
const fs::path kShippedAssets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";

// The stages in play order, as the talk engine numbers its episode pictures.
const char* const kPlayOrder[] = {"0-1", "0-2", "0-3", "1-1", "1-2", "1-3", "2-1", "2-2", "2-3", "3-1", "3-2", "3-3",
                                  "4-1", "4-2", "4-3", "5-1", "5-2", "5-3", "6-1", "6-2", "6-3", "6-4", "6-5"};

bool pictureExists(const std::string& path) {
  return fs::exists(kShippedAssets / (path + ".svg")) || fs::exists(kShippedAssets / (path + ".png"));
}

TEST(TitleCards, EveryStageInPlayOrderAndEveryChapterHasItsPicture) {
  for (const char* stage : kPlayOrder) {
    const std::string name = game::TalkStills::chkEpisodeSprite(stage);
    ASSERT_FALSE(name.empty()) << stage;
    EXPECT_TRUE(pictureExists("StageTitle/" + name)) << stage << " -> " << name;
  }
  for (int chapter = 0; chapter <= 6; ++chapter) {
    EXPECT_TRUE(pictureExists("StageTitle/stagetitle_" + std::to_string(chapter))) << chapter;
  }
  for (const char* base : {"StageTitle/title_base", "StageTitle/episode_line"}) EXPECT_TRUE(pictureExists(base)) << base;
}

// The shipped pack with the speaker table, the common talks and a one-row
// talk for each stage the walk starts: without talk tables the talk engine
// starts nothing, titles included.
class TitlePack : public walkthroughs::ShippedPack {
 public:
  TitlePack() : ShippedPack("titlecards") {
    // The common texts are kept for the whole run: each case reads its own
    // language's afresh.
    game::GlobalText::ResetStatics();
    const std::string talk =
        std::string(walkthroughs::kTalkHeader) + "\n" + walkthroughs::talkRow({{0, "Hello."}, {1, "1"}, {5, "s1"}});
    for (const char* folder : {"CsvJP", "CsvEng"}) {
      const fs::path dir(folder);
      write(dir / "CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n");
      write(dir / "TalkCommon.tsv", talk);
      for (const char* stage : {"0-1", "1-1", "2-1", "2-3"}) write(dir / "MainStory" / (std::string(stage) + ".tsv"), talk);
    }
  }
};

// Lines about the title cards that mean a template or picture is wrong.
std::vector<std::string> cardFaults() {
  std::vector<std::string> faults;
  for (const auto& line : engine::Log::history()) {
    const bool fault = line.channel == "templates" || line.text.find("missing sprite") != std::string::npos ||
                       line.text.find("missing template") != std::string::npos ||
                       line.text.find("StageTitle") != std::string::npos;
    if (fault) faults.push_back(line.channel + ": " + line.text);
  }
  return faults;
}

TEST(TitleCards, AStageStartShowsTheShippedCardsWithoutFaults) {
  TitlePack pack;
  engine::Log::setQuiet(true);
  engine::Log::clearHistory();
  std::ostringstream out;
  const int exitCode = pack.play(fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/titlecards.walk", out);
  engine::Log::setQuiet(false);
  EXPECT_EQ(exitCode, 0) << out.str();
  EXPECT_EQ(cardFaults(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(pack.root() / "shots/stage1-1-2.3s.png"));
}

// The same cards in English carry the English table's words.
TEST(TitleCards, TheEnglishCardsShowTheEnglishWords) {
  TitlePack pack;
  engine::Log::setQuiet(true);
  engine::Log::clearHistory();
  std::ostringstream out;
  const int exitCode =
      pack.play(fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/titlecards_eng.walk", out, kEnglish);
  engine::Log::setQuiet(false);
  EXPECT_EQ(exitCode, 0) << out.str();
  EXPECT_EQ(cardFaults(), std::vector<std::string>{});
}

}  // namespace
