/*
 * Turns a pointer press into a sound name and hands it to the audio manager. A press goes through
 * MayPlay, then PlayChosen, which asks ChooseSound for the name and stops quietly when it is empty
 * or no manager exists. The helpers are static and take the fields as arguments, so UIPlaySound
 * runs the same steps on its own fields.
 */
#include "game/audio/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"

namespace game {

namespace {
constexpr std::string_view kMarker = "se_";
}  // namespace

const std::vector<std::string>& ButtonSound::SoundNameValues() {
  // The position in this list is the SoundName value: se_zoom = 7 finds the eighth entry. A value
  // added to the enum needs its text at the same place.
  static const std::vector<std::string> names{"None",    "Custom",     "se_get",      "se_ok",
                                              "se_cancel", "se_button", "se_start",  "se_zoom",
                                              "se_list_in", "se_list_out", "se_unlock", "se_menu"};
  return names;
}

std::string ButtonSound::ChooseSound(std::string_view oSoundName, SoundName mSoundName) {
  if (!oSoundName.empty()) return std::string(oSoundName);
  if (mSoundName == SoundName::None) return {};
  const auto& names = SoundNameValues();
  const auto index = static_cast<size_t>(mSoundName);
  if (index >= names.size()) return {};
  std::string name = names[index];
  // Removes "se_" wherever it occurs, not just at the front: se_list_in (8) becomes "list_in".
  for (size_t at = name.find(kMarker); at != std::string::npos; at = name.find(kMarker, at)) {
    name.erase(at, kMarker.size());
  }
  return name;
}

bool ButtonSound::MayPlay(const engine::Component& sound, const engine::GameObject& object) {
  if (!sound.enabled()) return false;
  const engine::Button* button = object.getComponent<engine::Button>();
  return !button || (button->isActiveAndEnabled() && button->isInteractable());
}

void ButtonSound::PlayChosen(std::string_view oSoundName, SoundName mSoundName) {
  const std::string name = ChooseSound(oSoundName, mSoundName);
  if (name.empty()) return;
  if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

void ButtonSound::awake() { engine::checkNamedResource(*this, "oSoundName", kSoundNaming, oSoundName); }

void ButtonSound::onPointerDown(const engine::PointerEvent&) {
  if (MayPlay(*this, gameObject())) PlayChosen(oSoundName, mSoundName);
}

}  // namespace game
