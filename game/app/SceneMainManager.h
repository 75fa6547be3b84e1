#pragma once
// The base of the scene controllers: holds the scene's four interface
// layers, under which other components place pictures and pop-ups.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

enum class InstPosPanel { Panel_GameUIlMiddle = 0, Popup = 1, Panel_GameUIlBottom = 2, Panel_GameUIlTop = 3 };

class SceneMainManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "SceneMainManager";
  std::string_view typeName() const override { return kTypeName; }

  // The four layers of a scene's interface, set in the scene.
  struct PosPanel {
    engine::Ref<engine::GameObject> Panel_GameUIlMiddle;
    engine::Ref<engine::GameObject> go_Popup;
    engine::Ref<engine::GameObject> Panel_GameUIlBottom;
    engine::Ref<engine::GameObject> Panel_GameUIlTop;
  };
  PosPanel C_PosPanel;

  // The layer of that name; null when the scene did not set it.
  engine::GameObject* GetPanel(InstPosPanel panel) const;
};

}  // namespace game
