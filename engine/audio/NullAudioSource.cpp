/*
 * Runs the shared play-state logic first and records afterwards, so an event shows the state the
 * source ended up in. One-shots and stops then correct the entry just added, because the source's
 * own state does not describe them.
 */
#include "engine/audio/NullAudioSource.h"

#include <utility>

namespace engine {

NullAudioSource::NullAudioSource(std::shared_ptr<Registry> registry, std::shared_ptr<AudioEventLog> log)
    : TrackedAudioSource(std::move(registry)), log_(std::move(log)) {}

void NullAudioSource::record(AudioEvent::Kind kind) {
  const std::shared_ptr<AudioClip> current = clip();
  log_->add({kind, current ? current->name() : "", volume(), loop(), pitch(), time(), log_->now});
}

void NullAudioSource::setVolume(float volume) {
  TrackedAudioSource::setVolume(volume);
  record(AudioEvent::Kind::Volume);
}

void NullAudioSource::setLoop(bool loop) {
  TrackedAudioSource::setLoop(loop);
  record(AudioEvent::Kind::Loop);
}

void NullAudioSource::setPitch(float pitch) {
  TrackedAudioSource::setPitch(pitch);
  record(AudioEvent::Kind::Pitch);
}

void NullAudioSource::setTime(double seconds) {
  TrackedAudioSource::setTime(seconds);
  record(AudioEvent::Kind::Seek);
}

void NullAudioSource::play() {
  if (!clip()) return;
  TrackedAudioSource::play();
  record(AudioEvent::Kind::Play);
}

void NullAudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Taken now because the clip is moved away in the next call.
  const std::string name = clip->name();
  TrackedAudioSource::playOneShot(std::move(clip), volumeScale);
  record(AudioEvent::Kind::OneShot);
  // record() filled this entry from the main voice, so clip, volume and time are replaced. The
  // volume relies on the new one-shot being last in voiceStates().
  AudioEvent& event = log_->events.back();
  event.clip = name;
  event.volume = voiceStates().back().volume;
  event.time = 0;
}

void NullAudioSource::stop() {
  // Read before the base class rewinds: a source stopped at 1.5 s logs 1.5, not 0.
  const double stoppedAt = time();
  TrackedAudioSource::stop();
  record(AudioEvent::Kind::Stop);
  log_->events.back().time = stoppedAt;
}

}  // namespace engine
