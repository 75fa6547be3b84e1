#pragma once
// A clip decoded by SDL2_mixer into the device's sample format. Its length
// comes from the sound file itself (exact frames / rate), not from the
// resampled buffer.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerDevice;

// Frees a Mix_Chunk (a whole decoded buffer or a view into one).
struct MixChunkDeleter {
  void operator()(Mix_Chunk* chunk) const;
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

class SdlMixerClip : public AudioClip {
 public:
  SdlMixerClip(std::string name, double length, MixChunkPtr chunk, std::shared_ptr<SdlMixerDevice> device);
  ~SdlMixerClip() override;

  Mix_Chunk* chunk() const { return chunk_.get(); }

 private:
  std::shared_ptr<SdlMixerDevice> device_;  // declared first: freed last
  MixChunkPtr chunk_;
};

}  // namespace engine
