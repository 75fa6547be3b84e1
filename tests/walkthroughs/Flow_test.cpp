// Plays the application flow on the shipped content pack: the start-up
// scene, the title and a standard scene change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "apps/player/HeadlessPlayer.h"

namespace fs = std::filesystem;

namespace {

TEST(FlowWalkthrough, BootsToTheTitleAndChangesSceneBehindTheCover) {
  fs::path scratch = fs::temp_directory_path() / ("ashwood-flow-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  player::HeadlessRun run;
  run.game.assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  run.game.prefs = scratch / "prefs.sqlite";
  run.script = fs::path(ASHWOOD_SOURCE_DIR) / "tests" / "walkthroughs" / "flow.walk";
  run.shots = scratch / "shots";
  std::ostringstream out;
  EXPECT_EQ(player::runHeadless(std::move(run), out), 0) << out.str();
  // 0.1 s + 0.7 s in the start-up scene, and the title loads on the frame after.
  EXPECT_NE(out.str().find("ok start title (title 0.8"), std::string::npos) << out.str();
  fs::remove_all(scratch);
}

}  // namespace
