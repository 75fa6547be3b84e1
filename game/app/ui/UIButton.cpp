/*
 * A press goes to the elastic base first, and the sound follows only if the base has accepted it.
 * Colours and interactable state are set by one method, which the "SetUsable" message also
 * reaches.
 */
#include "game/app/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ResourceNaming.h"

namespace game {

void UIButton::awake() {
  ButtonElastic::awake();
  engine::checkNamedResource(*this, "oSoundName", ButtonSound::kSoundNaming, oSoundName);
}

void UIButton::onPointerDown(const engine::PointerEvent& event) {
  ButtonElastic::onPointerDown(event);
  // pressAccepted() is read after the base call, so the answer belongs to this press.
  if (pressAccepted()) ButtonSound::PlayChosen(oSoundName, mSoundName);
}

void UIButton::IsInteractable_SetButtonColor(bool mEnable, bool IncludeChild, bool ButtonClickOFF) {
  // Without ButtonClickOFF only the colours change, and a dimmed button keeps its interactable
  // state.
  if (ButtonClickOFF) setInteractable(mEnable);
  colors_.Apply(gameObject(), IncludeChild, mEnable);
}

bool UIButton::receive(std::string_view name, const engine::MessageArg& arg) {
  // A message form for bindings: true shows the button usable, false dims
  // it and makes it not interactable, children included.
  static const engine::MessageTable<UIButton> table{
      {"SetUsable", engine::MessageTable<UIButton>::Handler([](UIButton& self, const engine::MessageArg& value,
                                                               std::string_view) {
         // An argument that is not a bool changes nothing.
         if (const bool* on = std::get_if<bool>(&value)) self.IsInteractable_SetButtonColor(*on, true, true);
       })},
  };
  return table.dispatch(*this, name, arg) || ButtonElastic::receive(name, arg);
}

}  // namespace game
