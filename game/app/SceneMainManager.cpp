/*
 * Maps a layer's enum value to the object bound for it in the scene.
 */
#include "game/app/SceneMainManager.h"

#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* SceneMainManager::GetPanel(InstPosPanel panel) const {
  switch (panel) {
    case InstPosPanel::Panel_GameUIlMiddle: return C_PosPanel.Panel_GameUIlMiddle.get();
    case InstPosPanel::Popup: return C_PosPanel.go_Popup.get();
    case InstPosPanel::Panel_GameUIlBottom: return C_PosPanel.Panel_GameUIlBottom.get();
    case InstPosPanel::Panel_GameUIlTop: return C_PosPanel.Panel_GameUIlTop.get();
  }
  // Reached only by a number cast to the enum that matches none of its four values.
  return nullptr;
}

}  // namespace game
