#pragma once
// Where the title's new game or continue starts: the interrupted stage when
// one is recorded, else the stage after the last one whose end was reached,
// else "0-1". Kept apart from the title screen so the rule can be checked
// on its own.
#include <string>
#include <string_view>

namespace game {

struct ContinueStage {
  int chapter = 0;
  int stage = 1;
  // A stored stage code that names no stage (the start falls back to 0-1);
  // empty when the stored data was sound.
  std::string fault;
};

// `playingStage` and `playedStage` are the values of "string_playingStage"
// and "string_playedStage".
ContinueStage ChooseContinueStage(std::string_view playingStage, std::string_view playedStage);

// Splits a stage code "C-S" into its two numbers; false when it is not two
// whole numbers around one "-".
bool SplitStageCode(std::string_view code, int& chapter, int& stage);

}  // namespace game
