#pragma once
// Plays an interface sound when the pointer goes down on its object: the
// sound named by oSoundName when that is set, else the sound of mSoundName
// (its value name without "se_"), unless that is None. Nothing plays while
// the component is disabled or while the object's button is not active.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "game/audio/AudioManager.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonSound : public engine::Component, public engine::PointerHandler {
 public:
  enum class SoundName {
    None = 0,
    Custom = 1,
    se_get = 2,
    se_ok = 3,
    se_cancel = 4,
    se_button = 5,
    se_start = 6,
    se_zoom = 7,
    se_list_in = 8,
    se_list_out = 9,
    se_unlock = 10,
    se_menu = 11,
  };
  // The value names in order, as templates write them.
  static const std::vector<std::string>& SoundNameValues();

  static constexpr std::string_view kTypeName = "ButtonSound";
  std::string_view typeName() const override { return kTypeName; }
  // A button's sound is an effect registered under its name.
  static constexpr engine::ResourceNaming kSoundNaming = AudioManager::kEffectNaming;

  std::string oSoundName;
  SoundName mSoundName = SoundName::se_button;

  // Checks that oSoundName names a clip of the pack (one line when not).
  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

  // The sound a button with these fields plays ("" for none): oSoundName
  // when set, else the value's name without "se_" (Custom asks for
  // "Custom", which is never registered), nothing for None.
  static std::string ChooseSound(std::string_view oSoundName, SoundName mSoundName);
  // Whether a sound component on `object` may play: it is enabled, and the
  // object has no button or its button is active (enabled and
  // interactable: a button that does nothing makes no sound).
  static bool MayPlay(const engine::Component& sound, const engine::GameObject& object);
  // Plays the chosen sound through the audio manager, if there is one.
  static void PlayChosen(std::string_view oSoundName, SoundName mSoundName);
};

}  // namespace game
