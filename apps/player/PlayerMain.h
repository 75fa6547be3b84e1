#pragma once
// The `ashwood` executable's whole behaviour: reads the command line and
// starts the desktop player, or the headless one (asked for, or because
// there is no display). Returns the process exit status: 0 success, 1 a
// failed walkthrough or a player that could not start, 2 bad arguments.
namespace player {

int runPlayer(int argc, char** argv);

}  // namespace player
