#pragma once
// The desktop player: a resizable 908 x 512 window titled "Ashwood" with
// the canvas letterboxed in it, the mouse as touch, F11 and Alt+Enter for
// full screen, the keys of DesktopKeys, frames at 60 Hz with the real
// elapsed time (capped, so that a stall does not jump the game ahead).
// Closing the window flushes the saved data.
#include "apps/player/GameSession.h"

namespace player {

// Plays until the window is closed. Returns 0, or 1 when no window could be
// opened.
int runDesktop(GameOptions options);

}  // namespace player
