#pragma once
// The game's stage scripts, registered by class name with what each relies
// on in the content. Called for every game set-up (registerGameComponents)
// and by the scenario linter.
namespace game {

class StageScriptRegistry;

void registerStageScripts(StageScriptRegistry& registry);

}  // namespace game
