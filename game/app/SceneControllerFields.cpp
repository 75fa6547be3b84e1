/*
 * Binds a scene's layer paths from JSON all or nothing: known keys are converted into a copy,
 * unknown keys are rejected, and only then is the copy handed over.
 */
#include "game/app/SceneControllerFields.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace game {

using nlohmann::json;

bool readPosPanel(SceneMainManager::PosPanel& out, const json& value, engine::BindContext& context) {
  if (!value.is_object()) return false;
  // Starting from the current value lets an omitted key keep its layer.
  SceneMainManager::PosPanel panels = out;
  const std::pair<const char*, engine::Ref<engine::GameObject> SceneMainManager::PosPanel::*> slots[] = {
      {"Panel_GameUIlMiddle", &SceneMainManager::PosPanel::Panel_GameUIlMiddle},
      {"go_Popup", &SceneMainManager::PosPanel::go_Popup},
      {"Panel_GameUIlBottom", &SceneMainManager::PosPanel::Panel_GameUIlBottom},
      {"Panel_GameUIlTop", &SceneMainManager::PosPanel::Panel_GameUIlTop},
  };
  for (const auto& [key, slot] : slots) {
    if (value.contains(key) && !engine::convertField(value[key], panels.*slot, context)) return false;
  }
  // Catches misspelt keys, which the loop above would pass over.
  for (const auto& [key, entry] : value.items()) {
    bool known = false;
    for (const auto& slot : slots) known = known || key == slot.first;
    if (!known) return false;
  }
  out = panels;
  return true;
}

}  // namespace game
