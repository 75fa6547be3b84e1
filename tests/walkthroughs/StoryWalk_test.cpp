// Chapters 0 and 1 of the shipped story, one walkthrough per stage, each
// played in both languages: the same taps reach the same talks, views,
// items and saved keys whichever folder the tables are read from.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(ChaptersZeroAndOne, StoryWalk,
                         ::testing::Combine(::testing::Values("0_1", "0_2", "0_3", "1_1", "1_2", "1_3"),
                                            ::testing::Values(1, 2)),
                         caseName);

}  // namespace
