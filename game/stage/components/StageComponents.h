#pragma once
// Registers the small components of the game scene's templates (view
// switch, ray block switches, menu, sub view opener, stage start fade and
// the generic click, switch and destroy helpers), so that templates attach
// them by name and set their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStageComponents(engine::ComponentRegistry& registry);

}  // namespace game
