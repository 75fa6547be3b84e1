// Plays the shipped demo walkthrough (what `ashwood` runs without a display)
// on the shipped content pack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "apps/player/HeadlessPlayer.h"

namespace fs = std::filesystem;

namespace {

TEST(DemoWalkthrough, PassesOnTheShippedContent) {
  fs::path scratch = fs::temp_directory_path() / ("ashwood-demo-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  player::HeadlessRun run;
  run.game.assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  run.game.prefs = scratch / "prefs.sqlite";
  run.script = run.game.assets / "demo" / "demo.walk";
  run.shots = scratch / "shots";
  std::ostringstream out;
  EXPECT_EQ(player::runHeadless(std::move(run), out), 0) << out.str();
  EXPECT_TRUE(fs::exists(scratch / "shots" / "init.png")) << out.str();
  fs::remove_all(scratch);
}

}  // namespace
