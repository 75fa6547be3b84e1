// Plays the shipped demo walkthrough (what `ashwood` runs without a display)
// on the shipped content pack.
#include <gtest/gtest.h>

#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(DemoWalkthrough, PassesOnTheShippedContent) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("assets/demo/demo.walk", "demo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.shotWritten("init.png")) << run.output;
}

}  // namespace
