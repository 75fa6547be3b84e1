#pragma once
// The walkthrough commands of the move menu and the passage buttons of the
// move bar (MoveCommands.cpp, docs/walkthrough.md).
namespace player {

class Walkthrough;

void addMoveCommands(Walkthrough& walkthrough);

}  // namespace player
