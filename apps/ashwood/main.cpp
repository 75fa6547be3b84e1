// The Ashwood game: the desktop player, or the headless walkthrough player.
#include "apps/player/PlayerMain.h"

int main(int argc, char** argv) { return player::runPlayer(argc, argv); }
