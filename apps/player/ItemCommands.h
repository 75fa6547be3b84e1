#pragma once
// The walkthrough commands of the items: tapping an item's icon in the
// header, and checking the items held and the things found in the stage
// (docs/walkthrough.md).
namespace player {

class Walkthrough;

void addItemCommands(Walkthrough& walkthrough);

}  // namespace player
