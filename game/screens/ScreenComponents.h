#pragma once
// Registers the components of the title scene's screens, the result screen
// and the endings for templates.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerScreenComponents(engine::ComponentRegistry& registry);

}  // namespace game
