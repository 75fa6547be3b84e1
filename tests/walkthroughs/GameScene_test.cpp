// Plays the shipped game scene: boots to the title, changes to "Game" and
// checks that its wired objects exist and that building it met no template
// fault.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(GameSceneWalkthrough, BuildsTheGameSceneWithItsWiredObjects) {
  engine::Log::clearHistory();
  walkthroughs::ShippedRun run = walkthroughs::playShipped("tests/walkthroughs/gamescene.walk", "gamescene");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // A field that names nothing, a value that does not fit or a missing
  // picture would each be one log line on these channels.
  for (const auto& line : engine::Log::history()) {
    EXPECT_NE(line.channel, "templates") << line.text;
    EXPECT_EQ(line.text.find("missing sprite"), std::string::npos) << line.text;
  }
}

}  // namespace
