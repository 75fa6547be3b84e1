/*
 * Audio components are made known to the registry under their template names, together with the
 * members that templates may fill in. Sound names carry a naming rule, and enum members carry a
 * table of their values.
 */
#include "game/audio/AudioComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ButtonSound.h"
#include "game/audio/UIPlaySound.h"

namespace game {

void registerAudioComponents(engine::ComponentRegistry& registry) {
  registry.add<AudioManager>("AudioManager", [](engine::Fields<AudioManager>& f) {
    f.field("CommonBGMName", &AudioManager::CommonBGMName, AudioManager::kMusicNaming);
  });
  registry.add<ButtonSound>("ButtonSound", [](engine::Fields<ButtonSound>& f) {
    f.field("oSoundName", &ButtonSound::oSoundName, ButtonSound::kSoundNaming);
    f.enumField("mSoundName", &ButtonSound::mSoundName, ButtonSound::SoundNameValues());
  });
  // Shares ButtonSound's naming rule and value table, so both components accept the same names.
  registry.add<UIPlaySound>("UIPlaySound", [](engine::Fields<UIPlaySound>& f) {
    f.field("oSoundName", &UIPlaySound::oSoundName, ButtonSound::kSoundNaming);
    f.enumField("mSoundName", &UIPlaySound::mSoundName, ButtonSound::SoundNameValues());
  });
}

}  // namespace game
