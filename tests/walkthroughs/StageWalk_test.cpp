// Plays tests/walkthroughs/stage.walk on the stage fixtures: a stage started
// straight into the game scene, its opening talk, a hotspot talk that jumps
// into "TalkCommon" and back, and a move to another view through a fade spec.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "apps/player/GameCommands.h"
#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalData.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"

namespace fs = std::filesystem;

namespace {

// The stage script of 1-4: the stage base alone, so that hotspot taps reach
// the talk engine.
class WalkStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "WalkStage"; }
};

class StageWalkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("ashwood-stagewalk-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    game::StageScriptRegistry::instance().add<WalkStage>("Stg_1_4");
  }
  void TearDown() override {
    game::StageScriptRegistry::instance().remove("Stg_1_4");
    game::GlobalData::ResetStatics();
    fs::remove_all(scratch_);
  }

  int play(const fs::path& script) {
    player::GameOptions options;
    options.assets = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
    options.prefs = scratch_ / "prefs.sqlite";
    size_t startMark = engine::Log::historyMark();
    player::GameSession session(std::move(options), player::Walkthrough::kFrameSeconds);
    engine::Engine& e = session.engine();
    std::ostringstream out;
    player::Walkthrough walkthrough(e, session.prefs(), out, scratch_ / "shots");
    walkthrough.setLogWindowStart(startMark);
    player::addGameCommands(walkthrough);
    int status = walkthrough.runFile(script);
    output_ = out.str();
    return status;
  }
  bool printed(std::string_view text) const { return output_.find(text) != std::string::npos; }

  fs::path scratch_;
  std::string output_;
};

TEST_F(StageWalkthrough, PlaysAStageThroughItsTalksHotspotsAndViews) {
  EXPECT_EQ(play(fs::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs/stage.walk"), 0) << output_;
  EXPECT_TRUE(printed("ok start stage 1-4 (stage 1-4, stage script WalkStage)")) << output_;
  // The opening talk is played out by taps, not by its own end.
  EXPECT_TRUE(printed("ok talk-until-idle 20 (no talk runs after")) << output_;
}

}  // namespace
