/*
 * Switches a button between usable and dimmed, by direct call or by the message Btn_ClickActive;
 * an object without an engine Button still has its colours changed.
 */
#include "game/app/ui/BtnMngUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void BtnMngUI::Btn_ClickActive(bool mEnable) {
  if (auto* button = gameObject().getComponent<engine::Button>()) button->setEnabled(mEnable);
  colors_.Apply(gameObject(), true, mEnable);
}

bool BtnMngUI::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<BtnMngUI> table{{"Btn_ClickActive", &BtnMngUI::Btn_ClickActive}};
  return table.dispatch(*this, name, arg) || Component::receive(name, arg);
}

}  // namespace game
