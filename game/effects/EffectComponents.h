#pragma once
// Registers the screen effect components for templates: the effect manager,
// the fading picture and canvas, and the touch effect.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerEffectComponents(engine::ComponentRegistry& registry);

}  // namespace game
