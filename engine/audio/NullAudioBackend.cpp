/*
 * Reads just enough of a sound to make a clip of its name and length, and hands its sources one
 * shared registry and event log. Each update() moves the log's clock first and then the voices.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/NullAudioSource.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Log.h"

namespace engine {

NullAudioBackend::NullAudioBackend()
    : registry_(std::make_shared<TrackedAudioSource::Registry>()), log_(std::make_shared<AudioEventLog>()) {}

// Sources share the registry and may live on, so it is closed explicitly.
NullAudioBackend::~NullAudioBackend() { registry_->close(); }

std::shared_ptr<AudioClip> NullAudioBackend::decode(std::string name, std::span<const std::uint8_t> bytes) {
  std::string error;
  std::optional<SoundFileInfo> info = readSoundFileInfo(bytes, error);
  if (!info) {
    Log::error("audio", "cannot decode sound '" + name + "': " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), info->length);
}

std::vector<NullAudioBackend::Event> NullAudioBackend::eventsSince(size_t mark) const {
  // A mark counts events of the whole run. With 100 dropped, mark 130 becomes index 30, while mark
  // 40 falls back to the oldest kept event.
  const size_t first = mark > log_->dropped ? mark - log_->dropped : 0;
  if (first >= log_->events.size()) return {};
  return {log_->events.begin() + static_cast<std::ptrdiff_t>(first), log_->events.end()};
}

std::unique_ptr<AudioSource> NullAudioBackend::createSource() {
  return std::make_unique<NullAudioSource>(registry_, log_);
}

void NullAudioBackend::update(double unscaledDt) {
  // NaN needs its own test: it is not below 0 and would stay in the clock for good.
  const double dt = std::isnan(unscaledDt) || unscaledDt < 0 ? 0 : unscaledDt;
  log_->now += dt;
  registry_->advanceAll(dt);
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::playing() const {
  std::vector<Voice> voices;
  for (const TrackedAudioSource* source : registry_->sources()) {
    for (Voice& voice : source->voiceStates()) voices.push_back(std::move(voice));
  }
  return voices;
}

}  // namespace engine
