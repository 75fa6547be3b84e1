// Plays the title's screens on a copy of the shipped pack whose stage 0-1 is
// one short talk: new game into the game scene, back through the in-game
// menu, the stage select, the gallery and its album, each with its music.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "tests/walkthroughs/ShippedPack.h"

namespace {

namespace fs = std::filesystem;
using walkthroughs::talkRow;

class PlainStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "PlainStage"; }
};

class OneTalkPack : public walkthroughs::ShippedPack {
 public:
  OneTalkPack() : ShippedPack("title") {
    const std::string header = walkthroughs::kTalkHeader;
    write("CsvJP/CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n");
    write("CsvJP/TalkCommon.tsv", header + talkRow({{0, "Common"}, {1, "1"}, {5, "s-common-e"}}));
    write("CsvJP/MainStory/0-1.tsv",
          header + talkRow({}) + talkRow({{0, "The house is quiet tonight."}, {1, "1"}, {5, "s1-e"}}));
  }
};

TEST(TitleWalkthrough, NewGameMenuStageSelectGalleryAndBackWithEachScreensMusic) {
  OneTalkPack pack;
  auto& scripts = game::StageScriptRegistry::instance();
  const bool ownScript = !scripts.contains("Stg_0_1");
  if (ownScript) scripts.add<PlainStage>("Stg_0_1");
  engine::Log::setQuiet(true);
  std::ostringstream out;
  const int exitCode = pack.play(fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/title.walk", out);
  engine::Log::setQuiet(false);
  if (ownScript) scripts.remove("Stg_0_1");
  EXPECT_EQ(exitCode, 0) << out.str();
}

}  // namespace
