#pragma once
// The headless player: the game with the null backends, the headless
// platform and an offscreen renderer, stepped by the fixed frame clock and
// driven by a walkthrough script.
#include <filesystem>
#include <iosfwd>

#include "apps/player/GameSession.h"

namespace player {

struct HeadlessRun {
  GameOptions game;
  std::filesystem::path script;
  std::filesystem::path shots;
  // A screenshot of every talk row shown and every scene change (TalkShots).
  bool shotEveryTalk = false;
};

// Plays the script, printing each command's result to `out`. Returns the
// walkthrough's exit status: 0 when it passed, 1 otherwise.
int runHeadless(HeadlessRun run, std::ostream& out);

}  // namespace player
