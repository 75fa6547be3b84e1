// Bad tables at the start of a stage: each is one error line naming the
// table and what is wrong with it, and the scene goes on without it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/SceneTapSupport.h"

namespace game::stage_testing {
namespace {

namespace fs = std::filesystem;

struct BadTable {
  const char* name;
  const char* file;      // below the pack
  std::string text;      // written over the fixture's table
  const char* table;     // as the line names it
  const char* fault;     // what the line says
};

const BadTable kBadTables[] = {
    {"EmptyItemTable", "CsvJP/ItemExplain.tsv", "", "table CsvJP/ItemExplain", "the table has no lines"},
    {"LongItemRow", "CsvJP/ItemExplain.tsv", "Id\tText\nitem01\tA key\tand more\n", "table CsvJP/ItemExplain, row 0",
     "more than the 2 of the first line"},
    {"LongTalkRow", "CsvJP/MainStory/2-1.tsv",
     "Serif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\tdisplayEffect\tSE\tBGM\t"
     "FadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n"
     "Hello\t\t\t\t\ts1\t\t\t\t\t\t\t\t\t\t\t\t\tone too many\n",
     "table CsvJP/MainStory/2-1, row 0", "more than the 17 of the first line"},
};

// The stage fixtures with the bad table written over the fixture's own.
fs::path packWith(const BadTable& bad) {
  fs::path root = makeSoundPack(std::string("tablefault-") + bad.name, {});
  std::ofstream(root / bad.file, std::ios::binary | std::ios::trunc) << bad.text;
  return root;
}

// Test names and failure messages show the case by its name.
void PrintTo(const BadTable& bad, std::ostream* out) { *out << bad.name; }

class TableFaultTest : public SceneTapTest, public ::testing::WithParamInterface<BadTable> {
 protected:
  TableFaultTest() : SceneTapTest(std::type_identity<RecordingStage>{}, packWith(GetParam()), "Stg_2_1") {
    pack_.root = fs::temp_directory_path() /
                 ("ashwood-tablefault-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
    playMainStory(2, 1);
  }

  ScratchPack pack_;
};

TEST_P(TableFaultTest, IsOneLineNamingTheTableAndTheFault) {
  const BadTable& bad = GetParam();
  const size_t mark = engine::Log::historyMark();
  engine().loadScene("Game");
  frames(3);

  std::vector<std::string> naming;
  const auto& lines = engine::Log::history();
  for (size_t i = lines.size() - std::min(lines.size(), engine::Log::historyMark() - mark); i < lines.size(); ++i) {
    if (lines[i].level == engine::LogLevel::Error && lines[i].text.find(bad.table) != std::string::npos) {
      naming.push_back(lines[i].text);
    }
  }
  ASSERT_EQ(naming.size(), 1u) << (naming.empty() ? "no line names " + std::string(bad.table) : naming[0]);
  EXPECT_NE(naming[0].find(bad.fault), std::string::npos) << naming[0];
  // The scene itself still runs.
  EXPECT_NE(engine().find("SceneManager"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stage, TableFaultTest, ::testing::ValuesIn(kBadTables),
                         [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::stage_testing
