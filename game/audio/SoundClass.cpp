/*
 * Sets a sound's level and output together: level 0.5 with DefaultVolume 0.8 gives the source 0.4.
 */
#include "game/audio/SoundClass.h"

#include "game/audio/SoundFade.h"

namespace game {

SoundClass::SoundClass() = default;
// Defined here because the unique_ptr to SoundFade needs the complete type to delete it.
SoundClass::~SoundClass() = default;

std::string SoundClass::GetName() const {
  if (!ASource || !ASource->clip()) return "";
  return registeredName_;
}

void SoundClass::SoundVolume(float value) {
  if (!ASource) return;
  ChangeVolume = value;
  ASourcevolume = value;
  ASource->setVolume(DefaultVolume * value);
}

void SoundClass::Set_SoundVolume(float value, bool ChangeVolumeSetFlg) {
  if (!ASource) return;
  if (ChangeVolumeSetFlg) {
    SoundVolume(value);
    return;
  }
  // ChangeVolume keeps its value, so this level does not become the one a cancelled fade returns
  // to.
  ASourcevolume = value;
  ASource->setVolume(DefaultVolume * value);
}

}  // namespace game
