// The chapter and episode title cards of the shipped pack: every picture the
// talk engine names for them exists, and a stage start builds and draws both
// cards without a template fault or a missing picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/player/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "game/talk/TalkManager.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShippedAssets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";

// The stages in play order, as the talk engine numbers its episode pictures.
const char* const kPlayOrder[] = {"0-1", "0-2", "0-3", "1-1", "1-2", "1-3", "2-1", "2-2", "2-3", "3-1", "3-2", "3-3",
                                  "4-1", "4-2", "4-3", "5-1", "5-2", "5-3", "6-1", "6-2", "6-3", "6-4", "6-5"};

bool pictureExists(const std::string& path) {
  return fs::exists(kShippedAssets / (path + ".svg")) || fs::exists(kShippedAssets / (path + ".png"));
}

TEST(TitleCards, EveryStageInPlayOrderAndEveryChapterHasItsPicture) {
  for (const char* stage : kPlayOrder) {
    const std::string name = game::TalkManager::chkEpisodeSprite(stage);
    ASSERT_FALSE(name.empty()) << stage;
    EXPECT_TRUE(pictureExists("StageTitle/" + name)) << stage << " -> " << name;
  }
  for (int chapter = 0; chapter <= 6; ++chapter) {
    EXPECT_TRUE(pictureExists("StageTitle/stagetitle_" + std::to_string(chapter))) << chapter;
  }
  for (const char* base : {"StageTitle/title_base", "StageTitle/episode_line"}) EXPECT_TRUE(pictureExists(base)) << base;
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A copy of the shipped pack with the speaker table, the common talks and a
// one-row talk for each stage the walk starts: without talk tables the talk
// engine starts nothing, titles included. The folder goes with the object.
class TitlePack {
 public:
  TitlePack() : root_(fs::temp_directory_path() / ("ashwood-titlecards-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::copy(kShippedAssets, root_, fs::copy_options::recursive);
    const std::string header =
        "Serif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\tdisplayEffect\tSE\tBGM\t"
        "FadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n\n";
    const std::string talk = header + "Hello.\t1\t\t\t\ts1\t\t\t\t\t\t\t\t\t\t\t\n";
    writeFile(root_ / "CsvJP/CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n");
    writeFile(root_ / "CsvJP/TalkCommon.tsv", talk);
    for (const char* stage : {"0-1", "1-1", "2-3"}) writeFile(root_ / "CsvJP/MainStory" / (std::string(stage) + ".tsv"), talk);
  }
  ~TitlePack() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  TitlePack(const TitlePack&) = delete;
  TitlePack& operator=(const TitlePack&) = delete;
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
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
  player::HeadlessRun run;
  run.game.assets = pack.root();
  run.game.prefs = pack.root() / "prefs.sqlite";
  run.script = fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/titlecards.walk";
  run.shots = pack.root() / "shots";
  std::ostringstream out;
  const int exitCode = player::runHeadless(std::move(run), out);
  engine::Log::setQuiet(false);
  EXPECT_EQ(exitCode, 0) << out.str();
  EXPECT_EQ(cardFaults(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(pack.root() / "shots/stage1-1-2.3s.png"));
}

}  // namespace
