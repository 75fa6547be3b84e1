// Stage 5-1's five examinations of Sayo's room: the fifth to end, in
// whatever order, and only it, hands on to "s13"; a thing looked at twice
// counts once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stage/scripts/Stg_5_1.h"

namespace {

// The examination that ends on each step of `order` (indexes into the
// stage's five examine talks), and whether the stage took that end over.
std::vector<bool> endsTakenOver(const std::vector<int>& order) {
  game::Stg_5_1 stage;
  std::vector<bool> taken;
  for (int index : order) taken.push_back(stage.examinationOver(game::Stg_5_1::ExaminationTalks()[index]));
  return taken;
}

TEST(SayosRoom, TheFifthExaminationToEndStartsTheRoomsTalkInAnyOrder) {
  struct Case {
    std::vector<int> order;
    std::vector<bool> expected;
  };
  const std::vector<Case> cases{
      {{0, 1, 2, 3, 4}, {false, false, false, false, true}},
      {{4, 2, 0, 3, 1}, {false, false, false, false, true}},
      // Looked at again: no step closer, and once "s13" has started no
      // further end is taken over.
      {{3, 3, 1, 0, 1, 2, 4, 4}, {false, false, false, false, false, false, true, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(endsTakenOver(c.order), c.expected);
}

}  // namespace
