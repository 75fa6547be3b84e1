#pragma once
// Registers the application objects for templates: the app manager, saved
// data, quality, the scene loader and its fades, the loading indicator, the
// version view and the plain scene controllers.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerAppComponents(engine::ComponentRegistry& registry);

}  // namespace game
