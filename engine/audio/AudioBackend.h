#pragma once
// The audio output of the engine: decodes sound files into clips and makes
// sources that play them. Two backends exist: SdlMixerAudioBackend for the
// player and NullAudioBackend, which plays nothing and records everything,
// for tests and headless runs. Positions of both advance only through
// update(), once per engine frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend();

  // Decodes a sound file's bytes (.wav or .ogg, told apart by their
  // content). On failure logs one line on the "audio" channel naming `name`
  // and the reason, and returns nullptr.
  virtual std::shared_ptr<AudioClip> decode(std::string name, std::span<const std::uint8_t> bytes) = 0;

  // A new, silent source without a clip. Sources may outlive the backend
  // (they then stay silent) and clips may be shared between sources of the
  // same backend.
  virtual std::unique_ptr<AudioSource> createSource() = 0;

  // Called once per engine frame with the unscaled frame time (negative
  // times count as 0): advances every voice by time x pitch, ends
  // non-looping voices at their clip's end, wraps looping ones.
  virtual void update(double unscaledDt) = 0;
};

}  // namespace engine
