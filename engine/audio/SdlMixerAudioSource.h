#pragma once
// A source of the SDL2_mixer backend: every voice plays on a mixing channel
// of its own. Chunks cannot start at an offset, so a voice that starts at
// time t plays a view into the clip's buffer from the whole frame at t; a
// looping voice started that way plays the rest once and, when its tracked
// position wraps, the whole clip on repeat (-1 loops).
//
// SDL2_mixer has no pitch: voices sound at normal rate while their tracked
// positions move by time x pitch, so with a pitch other than 1 a voice is cut
// at (or falls silent before) its tracked end.
#include <map>
#include <memory>

#include "engine/audio/SdlMixerClip.h"
#include "engine/audio/TrackedAudioSource.h"

namespace engine {

class SdlMixerDevice;

class SdlMixerAudioSource : public TrackedAudioSource {
 public:
  SdlMixerAudioSource(std::shared_ptr<Registry> registry, std::shared_ptr<SdlMixerDevice> device);
  ~SdlMixerAudioSource() override;

 protected:
  void voiceStarted(const Voice& voice, bool loop, float outputVolume) override;
  void voiceStopped(const Voice& voice) override;
  void voiceWrapped(const Voice& voice) override;
  void voiceVolumeChanged(const Voice& voice, float outputVolume) override;

 private:
  struct Output {
    int channel = -1;
    MixChunkPtr part;           // the view into the clip's buffer, when started at an offset
    bool loopingWhole = false;  // the channel repeats the whole clip
  };

  void halt(Output& output);

  std::shared_ptr<SdlMixerDevice> device_;
  std::map<std::uint64_t, Output> outputs_;  // by voice id
};

}  // namespace engine
