/*
 * Hooks PlaySound to the click of the object's button at start, and leaves the test and the choice
 * of sound to the static helpers of ButtonSound.
 */
#include "game/audio/UIPlaySound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceNaming.h"
#include "engine/ui/Button.h"

namespace game {

void UIPlaySound::awake() { engine::checkNamedResource(*this, "oSoundName", ButtonSound::kSoundNaming, oSoundName); }

void UIPlaySound::start() {
  engine::Button* button = gameObject().getComponent<engine::Button>();
  if (!button) {
    engine::Log::error("audio", "--- fuck!!! ---");
    return;
  }
  // The button keeps the listener, so it holds a Ref and looks the component up at each click
  // instead of capturing a bare pointer.
  engine::Ref<UIPlaySound> self(this);
  button->onClick.add([self] {
    if (UIPlaySound* sound = self.get()) sound->PlaySound();
  });
}

void UIPlaySound::PlaySound() {
  if (ButtonSound::MayPlay(*this, gameObject())) ButtonSound::PlayChosen(oSoundName, mSoundName);
}

}  // namespace game
