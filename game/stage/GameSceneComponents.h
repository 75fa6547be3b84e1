#pragma once
// Registers the game scene controller (SM_Game) for templates.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerGameSceneComponents(engine::ComponentRegistry& registry);

}  // namespace game
