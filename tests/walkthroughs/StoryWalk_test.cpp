// The shipped story so far, one walkthrough per stage, the side story m-1,
// one per branch, and the side story a-1, each played in both languages: the same taps reach
// the same talks, views, items and saved keys whichever folder the tables
// are read from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

using Case = std::tuple<const char*, int>;  // stage script of tests/walkthroughs, language

class StoryWalk : public ::testing::TestWithParam<Case> {};

TEST_P(StoryWalk, PlaysTheStageFromItsStartToItsEnd) {
  const auto [stage, language] = GetParam();
  engine::Log::setQuiet(true);
  walkthroughs::ShippedRun run =
      walkthroughs::playShipped(std::string("tests/walkthroughs/story_") + stage + ".walk",
                                std::string("story-") + stage + "-" + std::to_string(language), language);
  engine::Log::setQuiet(false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) == 1 ? "_jp" : "_eng");
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StoryWalk,
                         ::testing::Combine(::testing::Values("0_1", "0_2", "0_3", "1_1", "1_2", "1_2_lose", "1_3", "2_1",
                                                              "2_2", "2_2_lose", "2_3", "2_3_lose", "2_3_album", "3_1",
                                                              "3_1_lose", "3_2", "3_3", "4_1", "4_2", "4_2_lose",
                                                              "4_3", "5_1", "5_3", "5_3_lose", "6_1", "6_2", "6_2_lose",
                                                              "6_3", "6_4", "6_5"),
                                            ::testing::Values(1, 2)),
                         caseName);

// Stage 5-2, the ladder: played through, and lost at its questions and
// continued.
INSTANTIATE_TEST_SUITE_P(TheLadder, StoryWalk,
                         ::testing::Combine(::testing::Values("5_2", "5_2_lose"), ::testing::Values(1, 2)), caseName);

// The side story m-1, one walkthrough for each of Toya's three theories.
INSTANTIATE_TEST_SUITE_P(SideStoryLakeInSummer, StoryWalk,
                         ::testing::Combine(::testing::Values("m_1_heron", "m_1_reflection", "m_1_push"),
                                            ::testing::Values(1, 2)),
                         caseName);

// The side story a-1, from the gallery through to the title.
INSTANTIATE_TEST_SUITE_P(SideStoryOneYearLater, StoryWalk,
                         ::testing::Combine(::testing::Values("a_1"), ::testing::Values(1, 2)), caseName);

// Sayo's door on the floor above before chapter 5: reached by the map, shut
// and greyed, its door and the toy tractor each answering a tap.
INSTANTIATE_TEST_SUITE_P(SayosDoorBeforeItOpens, StoryWalk,
                         ::testing::Combine(::testing::Values("3_3_sayo_door"), ::testing::Values(1, 2)), caseName);

// The text of a walkthrough of tests/walkthroughs without its "start stage"
// line, so that it goes on from wherever the run before it left the game.
std::string continuing(const std::string& name) {
  std::ifstream in(std::filesystem::path(ASHWOOD_SOURCE_DIR) / "tests/walkthroughs" / name);
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.starts_with("start stage ")) text += line + "\n";
  }
  return text;
}

// From the title through new game, the prologue, the result screen,
// chapter 1, its result screen, chapter 2 to its result screen and stage
// 3-1 into the start of 3-2, in both languages: the stage walkthroughs
// played one after another as a player meets them.
TEST(StoryFlow, FromTheTitleThroughChaptersZeroOneAndTwoIntoChapterThree) {
  const std::string script = continuing("story_flow_head.walk") + continuing("story_0_1.walk") +
                             continuing("story_0_2.walk") + continuing("story_0_3.walk") +
                             continuing("story_flow_next.walk") + continuing("story_1_1.walk") +
                             continuing("story_1_2.walk") + continuing("story_1_3.walk") +
                             continuing("story_flow_next.walk") + continuing("story_2_1.walk") +
                             continuing("story_2_2.walk") + continuing("story_flow_tail.walk") +
                             continuing("story_2_3.walk") + continuing("story_flow_next.walk") +
                             continuing("story_3_1.walk");
  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "Japanese" : "English");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ashwood-story-flow-" + std::to_string(language) + ".walk");
    std::ofstream(file) << script;
    engine::Log::setQuiet(true);
    walkthroughs::ShippedRun run = walkthroughs::playShipped(file, "story-flow-" + std::to_string(language), language);
    engine::Log::setQuiet(false);
    std::filesystem::remove(file);
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

}  // namespace
