/*
 * Passes a press of the hint button on to the scene controller, which opens the pop-up itself.
 */
#include "game/stage/hints/HintButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/SM_Game.h"

namespace game {

bool HintButton::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<HintButton> table{
      {"showHintPopUp", &HintButton::showHintPopUp},
  };
  return table.dispatch(*this, name, arg) || engine::Component::receive(name, arg);
}

void HintButton::showHintPopUp() {
  // Looked up at each press, so the button holds no reference to the scene; without a controller
  // the press is logged and ends here.
  engine::GameObject* scene = engine().find("SceneManager");
  SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
  if (!game) {
    engine::Log::error("hint", gameObject().path() + " ::: no game scene controller on \"SceneManager\"; no hint opens");
    return;
  }
  game->showHintPopUp();
}

}  // namespace game
