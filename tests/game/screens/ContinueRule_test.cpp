// Where new game / continue starts, from the two stored stage keys.
#include <gtest/gtest.h>

#include "game/screens/ContinueRule.h"

namespace game {
namespace {

TEST(ContinueRule, StartsTheInterruptedStageElseTheOneAfterTheLastReached) {
  struct Case {
    const char* playing;
    const char* played;
    int chapter;
    int stage;
    bool fault;
  };
  const Case cases[] = {
      {"", "", 0, 1, false},        // a fresh installation
      {"3-2", "", 3, 2, false},     // the interrupted stage ...
      {"3-2", "5-1", 3, 2, false},  // ... whatever the last reached stage
      {"", "2-3", 3, 1, false},     // the chapter after a result screen
      {"", "0-1", 0, 2, false},
      {"", "5-3", 6, 1, false},
      {"", "6-3", 6, 2, false},  // left during an ending: 6-2 again
      {"", "6-4", 6, 2, false},
      {"", "6-5", 6, 2, false},
      {"", "6-2", 0, 1, false},  // nothing after the last stage
      {"", "9-9", 0, 1, true},   // stored data naming no stage
      {"", "x", 0, 1, true},
      {"7-1", "", 0, 1, true},
      {"3-", "", 0, 1, true},
  };
  for (const Case& c : cases) {
    const ContinueStage start = ChooseContinueStage(c.playing, c.played);
    EXPECT_EQ(start.chapter, c.chapter) << c.playing << " / " << c.played;
    EXPECT_EQ(start.stage, c.stage) << c.playing << " / " << c.played;
    EXPECT_EQ(!start.fault.empty(), c.fault) << c.playing << " / " << c.played << ": " << start.fault;
  }
}

}  // namespace
}  // namespace game
