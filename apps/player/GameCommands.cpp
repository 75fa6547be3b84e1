#include "apps/player/GameCommands.h"

#include "apps/player/Walkthrough.h"

namespace player {

// No game-level commands exist yet; each one is registered here with
// walkthrough.addCommand("name words", handler, CommandInfo{...}).
void addGameCommands(Walkthrough& walkthrough) { (void)walkthrough; }

}  // namespace player
