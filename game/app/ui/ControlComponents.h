#pragma once
// Registers the interface controls (press-animated and sounding buttons,
// dimming, atlas pictures, the on/off switch, slider companions and the
// common-text label) for templates.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerControlComponents(engine::ComponentRegistry& registry);

}  // namespace game
