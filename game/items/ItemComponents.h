#pragma once
// Registers the item components for templates: ItemManager, item01 and
// selectItem.
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerItemComponents(engine::ComponentRegistry& registry);

}  // namespace game
