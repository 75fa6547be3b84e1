#pragma once
// The source of the null backend: the shared play-state logic plus a record
// of every operation in the backend's event log. It makes no sound.
#include <memory>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/TrackedAudioSource.h"

namespace engine {

class NullAudioSource : public TrackedAudioSource {
 public:
  NullAudioSource(std::shared_ptr<Registry> registry, std::shared_ptr<AudioEventLog> log);

  void setVolume(float volume) override;
  void setLoop(bool loop) override;
  void setPitch(float pitch) override;
  void setTime(double seconds) override;
  void play() override;
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1) override;
  void stop() override;

 private:
  void record(AudioEvent::Kind kind);
  std::shared_ptr<AudioEventLog> log_;
};

}  // namespace engine
