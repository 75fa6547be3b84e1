#pragma once
// Registers the game's template-placed components with the engine, so that
// templates and scenes attach them by name and set their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
