#pragma once
// The walkthrough commands of the title scene's screens and the endings
// (TitleCommands.cpp).
namespace player {

class Walkthrough;

void addTitleCommands(Walkthrough& walkthrough);

}  // namespace player
