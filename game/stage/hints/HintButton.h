#pragma once
// A button that opens the hint pop-up: its Button sends "showHintPopUp" to
// its own object, and this hands it to the game scene controller on
// "SceneManager" (SM_Game.showHintPopUp). Templates that are made outside
// the game scene (the menu is also built on its own) keep no binding to a
// scene object this way, and a locked button (not interactable) sends
// nothing.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class HintButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintButton";
  std::string_view typeName() const override { return kTypeName; }

  void showHintPopUp();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
