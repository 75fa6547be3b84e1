#pragma once
// Registers the interface controls for templates: the button binding
// (BtnMng), the event system and notification centre, press-animated and
// sounding buttons, dimming, atlas pictures, the on/off switch, slider
// companions and the common-text label.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerControlComponents(engine::ComponentRegistry& registry);

}  // namespace game
