#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

// The advert manager, the house advert card and the two start-up
// components beside them (IDFA, InitializeServices), for templates.
void registerAdComponents(engine::ComponentRegistry& registry);

}  // namespace game
