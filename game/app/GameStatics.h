#pragma once
// The game's process-wide state: the registrations of its long-lived
// objects (scene loader, app manager, audio manager, saved-data manager,
// event system, notification centre) and the statics of its global tables
// (language, playing names, common texts).
namespace game {

// Puts all of it back as a fresh process has it. A game session starts
// from here, so that nothing an earlier session left in the same process
// (tests and benchmarks run many) carries over: the language is the game's
// default until the session chooses one, and the common texts are read
// again in it.
void resetGameStatics();

}  // namespace game
