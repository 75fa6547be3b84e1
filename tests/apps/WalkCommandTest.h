#pragma once
// The fixture of the walkthrough command tests: a game session on a pack
// (the stage fixtures unless told otherwise), a scratch folder for its
// stored values and screenshots, stages that run a plain stage script, and
// scripts run on the session with the game's commands, their printed lines
// kept for the checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/player/GameCommands.h"
#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "game/app/GlobalData.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"

namespace player_testing {

namespace fs = std::filesystem;

// A stage script that adds nothing to the stage's tables.
class PlainStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "PlainStage"; }
};

class WalkCommandTest : public ::testing::Test {
 protected:
  // `scratchName` names the scratch folder ("ashwood-NAME-PID"); the stage
  // scripts named in `plainStages` are registered as PlainStage.
  explicit WalkCommandTest(std::string scratchName, std::vector<std::string> plainStages = {},
                           fs::path assets = fs::path(ASHWOOD_FIXTURES_DIR) / "stage")
      : scratchName_(std::move(scratchName)), plainStages_(std::move(plainStages)), assets_(std::move(assets)) {}

  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("ashwood-" + scratchName_ + "-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    for (const std::string& name : plainStages_) game::StageScriptRegistry::instance().add<PlainStage>(name);
  }
  void TearDown() override {
    session_.reset();
    for (const std::string& name : plainStages_) game::StageScriptRegistry::instance().remove(name);
    game::GlobalData::ResetStatics();
    fs::remove_all(scratch_);
  }

  // A new session on the pack that begins with `startScene`.
  void start(const std::string& startScene = "Init") {
    session_.reset();
    player::GameOptions options;
    options.assets = assets_;
    options.prefs = scratch_ / "prefs.sqlite";
    options.startScene = startScene;
    session_ = std::make_unique<player::GameSession>(std::move(options));
  }

  // Runs a script on the running game; what it printed lands in output_.
  int run(std::string_view script) {
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    player::addGameCommands(walkthrough);
    return walkthrough.run(script);
  }
  bool printed(std::string_view text) const { return output_.str().find(text) != std::string::npos; }

  fs::path scratch_;
  std::unique_ptr<player::GameSession> session_;
  std::ostringstream output_;

 private:
  std::string scratchName_;
  std::vector<std::string> plainStages_;
  fs::path assets_;
};

}  // namespace player_testing
