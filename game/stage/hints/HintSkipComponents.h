#pragma once
// Registers the hint pop-up's HintManager, the hint button's HintButton,
// the skip button's skipManager and the speed buttons' TalkSpeedButtons
// for templates.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerHintSkipComponents(engine::ComponentRegistry& registry);

}  // namespace game
