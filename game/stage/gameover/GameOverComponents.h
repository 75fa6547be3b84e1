#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

// The game-over pop-up's component, for templates.
void registerGameOverComponents(engine::ComponentRegistry& registry);

}  // namespace game
