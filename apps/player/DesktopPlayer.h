#pragma once
// The desktop player: a resizable 908 x 512 window titled "Ashwood", the
// mouse as touch, F11 for full screen, frames at 60 Hz with the real
// elapsed time (capped, so that a stall does not jump the game ahead).
#include "apps/player/GameSession.h"

namespace player {

// Plays until the window is closed. Returns 0, or 1 when no window could be
// opened.
int runDesktop(GameOptions options);

}  // namespace player
