#pragma once
// The game's stage scripts, registered by class name with what each relies
// on in the content. Called for every game set-up (registerGameComponents)
// and by the scenario linter. The components of their stills and gimmicks
// are registered for the templates by registerStageScriptComponents.
namespace engine {
class ComponentRegistry;
}

namespace game {

class StageScriptRegistry;

void registerStageScripts(StageScriptRegistry& registry);
void registerStageScriptComponents(engine::ComponentRegistry& registry);

}  // namespace game
