#pragma once
// Registers the talk engine's components for templates: the talk manager,
// the still viewer, the blink, the typewriter and the text helpers.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerTalkComponents(engine::ComponentRegistry& registry);

}  // namespace game
