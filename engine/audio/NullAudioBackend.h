#pragma once
// An audio backend that plays nothing and records everything, for tests and
// headless runs. It decodes real .wav and .ogg files far enough to know
// their exact lengths, so positions, ends and wraps behave as in the player.
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/TrackedAudioSource.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  using Event = AudioEvent;
  using Voice = TrackedAudioSource::VoiceState;

  NullAudioBackend();
  ~NullAudioBackend() override;

  std::shared_ptr<AudioClip> decode(std::string name, std::span<const std::uint8_t> bytes) override;
  std::unique_ptr<AudioSource> createSource() override;
  void update(double unscaledDt) override;

  // The operations on any of its sources, in call order: the latest
  // AudioEventLog::kCapacity of them.
  const std::deque<Event>& events() const { return log_->events; }
  // How many were recorded in the whole run; a mark for eventsSince().
  size_t recordedEvents() const { return log_->recorded(); }
  // The events recorded since the mark that are still kept.
  std::vector<Event> eventsSince(size_t mark) const;
  void clearEvents() {
    log_->dropped += log_->events.size();
    log_->events.clear();
  }
  // The voices playing now, source by source in creation order (each
  // source's main voice before its one-shots).
  std::vector<Voice> playing() const;
  // Sum of the update() times so far.
  double now() const { return log_->now; }

 private:
  std::shared_ptr<TrackedAudioSource::Registry> registry_;
  std::shared_ptr<AudioEventLog> log_;
};

}  // namespace engine
