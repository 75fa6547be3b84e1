#pragma once
// The walkthrough commands of the adverts (AdCommands.cpp).
namespace player {

class Walkthrough;

void addAdCommands(Walkthrough& walkthrough);

}  // namespace player
