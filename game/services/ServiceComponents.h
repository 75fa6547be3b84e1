#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

// The services of the game for templates: web requests, sharing, the
// address buttons and the review pop-up.
void registerServiceComponents(engine::ComponentRegistry& registry);

}  // namespace game
