#pragma once
// The template fields every scene controller has: "C_PosPanel", the paths of
// the scene's four interface layers. The app room's controllers and the game
// scene's controller register them with their own fields.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/app/SceneMainManager.h"

namespace game {

// "C_PosPanel": {"Panel_GameUIlMiddle": path, "go_Popup": path,
//                "Panel_GameUIlBottom": path, "Panel_GameUIlTop": path};
// false, and `out` unchanged, for any other key or a path that does not bind.
bool readPosPanel(SceneMainManager::PosPanel& out, const nlohmann::json& value, engine::BindContext& context);

template <class T>
void sceneControllerFields(engine::Fields<T>& f) {
  f.custom("C_PosPanel", [](T& self, const nlohmann::json& value, engine::BindContext& context) {
    return readPosPanel(self.C_PosPanel, value, context);
  });
}

}  // namespace game
