#pragma once
// The audio backend of the player, over SDL2_mixer: 44100 Hz stereo output,
// sounds decoded from memory into chunks, one mixing channel per playing
// voice, channel volumes 0..128. Play positions are tracked by the frames
// the engine runs, as in every backend (see SdlMixerAudioSource for what that
// means for starting at an offset and for pitch).
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/TrackedAudioSource.h"

namespace engine {

class SdlMixerDevice;

class SdlMixerAudioBackend : public AudioBackend {
 public:
  explicit SdlMixerAudioBackend(std::shared_ptr<SdlMixerDevice> device);
  // Silences every source that is still alive.
  ~SdlMixerAudioBackend() override;

  std::shared_ptr<AudioClip> decode(std::string name, std::span<const std::uint8_t> bytes) override;
  std::unique_ptr<AudioSource> createSource() override;
  void update(double unscaledDt) override;

 private:
  std::shared_ptr<SdlMixerDevice> device_;
  std::shared_ptr<TrackedAudioSource::Registry> registry_;
};

// Opens the audio output and makes the backend. Returns nullptr (after a
// warning on the "audio" channel) when no output can be opened, for example
// without a sound device; the caller then uses a NullAudioBackend. Works with
// SDL_AUDIODRIVER=dummy, which opens a silent output.
std::unique_ptr<AudioBackend> makeSdlMixerAudioBackend();

}  // namespace engine
