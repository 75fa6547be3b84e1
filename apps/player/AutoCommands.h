#pragma once
// The walkthrough commands of the talk window's speed buttons and the
// hold-to-skip button (AutoCommands.cpp).
namespace player {

class Walkthrough;

void addAutoCommands(Walkthrough& walkthrough);

}  // namespace player
