#pragma once
// The game-level walkthrough commands (starting a stage, tapping a hotspot,
// advancing a talk, answering a question, ...). They are added to the
// interpreter's table here, next to the engine-level ones, so that the
// interpreter itself never changes when the game grows a command.
namespace player {

class Walkthrough;

void addGameCommands(Walkthrough& walkthrough);

}  // namespace player
