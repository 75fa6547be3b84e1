// Plays the shipped demo walkthrough (what `ashwood` runs without a display)
// on the shipped content pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(DemoWalkthrough, PassesOnTheShippedContent) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("assets/demo/demo.walk", "demo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.shotWritten("init.png")) << run.output;
}

// What the play command shows without a display: the demo with a numbered
// screenshot of every scene change and every talk row shown, in order.
TEST(DemoWalkthrough, ShotEveryTalkPagesThroughScenesAndRows) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("assets/demo/demo.walk", "demo-pages", std::nullopt, true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::directory_iterator(run.scratch / "shots")) {
    std::string name = entry.path().filename().string();
    if (name != "init.png") pages.push_back(name);
  }
  std::sort(pages.begin(), pages.end());
  ASSERT_GE(pages.size(), 6u) << run.output;
  EXPECT_EQ(pages[0], "0001-scene-Init.png");
  EXPECT_EQ(pages[1], "0002-scene-Title.png");
  EXPECT_NE(std::find(pages.begin(), pages.end(), "0004-scene-Game.png"), pages.end());
  // The three rows the demo shows, each once, after the game scene.
  int rows = 0;
  for (const std::string& page : pages) rows += page.find("-talk-MainStory_0-1-row") != std::string::npos;
  EXPECT_EQ(rows, 3) << run.output;
}

}  // namespace
