#pragma once
// One registered sound of the audio manager: its channel, its audio source
// (holding the clip) and its levels. The output volume of the source is
// always DefaultVolume x level.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace game {

enum class enumSoundType { NoType = 0, BGM = 1, SE = 2, VOICE = 3 };

struct SoundFade;

class SoundClass {
 public:
  SoundClass();
  ~SoundClass();

  enumSoundType enSoundType = enumSoundType::NoType;
  std::unique_ptr<engine::AudioSource> ASource;
  float DefaultVolume = 1;
  bool CommonSound = false;
  float ChangeVolume = 0;  // the level a cancelled fade returns to
  float ASourcevolume = 1; // the current level
  // The fade routine running for this sound (at most one is tracked).
  std::unique_ptr<SoundFade> runningFade;

  // The name the sound was registered under; "" once its source is gone.
  std::string GetName() const;
  void setRegisteredName(std::string name) { registeredName_ = std::move(name); }

  // Level writes; all do nothing once the source is gone.
  float SoundVolume() const { return ASourcevolume; }
  void SoundVolume(float value);  // recorded: ChangeVolume follows
  void Set_SoundVolume(float value, bool ChangeVolumeSetFlg);

 private:
  std::string registeredName_;
};

}  // namespace game
