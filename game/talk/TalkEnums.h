#pragma once
// Enumerations shared by the talk engine and its cue handlers.
namespace game {

// What follows the row being shown (decided from its next tag).
enum class enumTextNextType {
  None = 0,
  Next = 1,
  Select = 2,
  End = 3,
  StageEnd = 4,
  SS = 5,
  Teiji = 6,
  AfterEnd = 7,
  TrueEnd = 8,
  BadEnd = 9,
  MiniGame = 10,
  Lime = 11,
};

// How the talk moves on without taps. In Skip no sound effect cue plays.
enum class enumTextAutoMode {
  None = 0,
  Auto = 1,
  Auto2 = 2,
  Skip = 3,
};

// What a talk waits for before it moves on, as the talk engine answers it
// (TalkManager::waitingFor): a fade-and-move step or the whole-screen cover
// moving, taps held off by a stage script, no talk at all, a question, the
// line still typing, or a tap on the talk window.
enum class TalkWait {
  Fade,
  StageScript,
  Nothing,
  Question,
  Typing,
  Tap,
};

}  // namespace game
