#pragma once
// The walkthrough commands of the game scene: starting a stage or a side
// story straight into the game scene, tapping a hotspot of the current view,
// advancing the talk window, playing a talk out, and checking the talk, the
// row shown, the view and the effect pictures (docs/walkthrough.md).
namespace player {

class Walkthrough;

void addStageCommands(Walkthrough& walkthrough);

}  // namespace player
