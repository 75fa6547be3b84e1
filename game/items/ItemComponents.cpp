/*
 * Registers the item component types under the names data uses for them, and binds the fields that
 * data may fill in. Nothing is created here; the callbacks only describe which member receives
 * which named value.
 */
#include "game/items/ItemComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/items/item01.h"
#include "game/items/selectItem.h"

namespace game {

void registerItemComponents(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  // Each string must stay as the data spells it, even if the member beside it is renamed.
  registry.add<ItemManager>("ItemManager", [](engine::Fields<ItemManager>& f) {
    f.field("GC_GameManager", &ItemManager::GC_GameManager);
    f.field("goItemChoice", &ItemManager::goItemChoice);
    f.field("goItemDetailUI", &ItemManager::goItemDetailUI);
    f.field("goHeaderGroup", &ItemManager::goHeaderGroup);
    f.field("goZmUI", &ItemManager::goZmUI);
    f.field("bGouseishoriStop", &ItemManager::bGouseishoriStop);
  });
  registry.add<item01>("item01", [](engine::Fields<item01>& f) { f.field("bAfterTalk", &item01::bAfterTalk); });
  registry.add<selectItem>("selectItem", [](engine::Fields<selectItem>& f) {
    f.field("ItemMng", &selectItem::ItemMng);
  });
}

}  // namespace game
