// Plays the application flow on the shipped content pack: the start-up
// scene, the title and a standard scene change.
#include <gtest/gtest.h>

#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(FlowWalkthrough, BootsToTheTitleAndChangesSceneBehindTheCover) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("tests/walkthroughs/flow.walk", "flow");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // 0.1 s + 0.7 s in the start-up scene, and the title loads on the frame after.
  EXPECT_NE(run.output.find("ok start title (title 0.8"), std::string::npos) << run.output;
}

}  // namespace
