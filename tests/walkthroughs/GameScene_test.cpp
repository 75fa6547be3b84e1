// Plays the shipped game scene: boots to the title, changes to "Game" and
// checks that its wired objects exist and that building it met no template
// fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "apps/player/HeadlessPlayer.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

TEST(GameSceneWalkthrough, BuildsTheGameSceneWithItsWiredObjects) {
  fs::path scratch = fs::temp_directory_path() / ("ashwood-gamescene-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  player::HeadlessRun run;
  run.game.assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  run.game.prefs = scratch / "prefs.sqlite";
  run.script = fs::path(ASHWOOD_SOURCE_DIR) / "tests" / "walkthroughs" / "gamescene.walk";
  run.shots = scratch / "shots";
  std::ostringstream out;
  engine::Log::clearHistory();
  EXPECT_EQ(player::runHeadless(std::move(run), out), 0) << out.str();
  // A field that names nothing, a value that does not fit or a missing
  // picture would each be one log line on these channels.
  const auto& lines = engine::Log::history();
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].channel, "templates") << lines[i].text;
    EXPECT_EQ(lines[i].text.find("missing sprite"), std::string::npos) << lines[i].text;
  }
  fs::remove_all(scratch);
}

}  // namespace
