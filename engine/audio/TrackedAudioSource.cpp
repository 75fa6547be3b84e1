/*
 * Keeps the position of each voice by adding frame time times pitch, and reports changes to a
 * derived class through the voice hooks. A source has at most one main voice, which play() and
 * setTime() start afresh, plus a list of one-shots that may overlap. The registry's advanceAll()
 * drives advance(), which ends or wraps voices whose position reaches the clip length. Hooks are
 * called only while the registry is open, so after close() a source still tracks its state but
 * asks for no output.
 */
#include "engine/audio/TrackedAudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMaxPitch = 3;

float clampUnit(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f); }

double clipLength(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->length() : 0; }

}  // namespace

void TrackedAudioSource::Registry::add(TrackedAudioSource* source) { sources_.push_back(source); }

void TrackedAudioSource::Registry::remove(TrackedAudioSource* source) { std::erase(sources_, source); }

void TrackedAudioSource::Registry::advanceAll(double dt) {
  for (TrackedAudioSource* source : sources_) source->advance(dt);
}

void TrackedAudioSource::Registry::close() {
  // Sources are stopped before closed_ is set, because stopVoice() calls voiceStopped() only while
  // the registry is open; the other way round, running output would not be told to end.
  for (TrackedAudioSource* source : sources_) source->stop();
  closed_ = true;
  sources_.clear();
}

TrackedAudioSource::TrackedAudioSource(std::shared_ptr<Registry> registry) : registry_(std::move(registry)) {
  if (attached()) registry_->add(this);
}

TrackedAudioSource::~TrackedAudioSource() {
  // Derived hooks are gone by now; derived destructors end their own output.
  if (attached()) registry_->remove(this);
}

void TrackedAudioSource::voiceStarted(const Voice&, bool, float) {}
void TrackedAudioSource::voiceStopped(const Voice&) {}
void TrackedAudioSource::voiceWrapped(const Voice&) {}
void TrackedAudioSource::voiceVolumeChanged(const Voice&, float) {}

// The product is clamped again because a one-shot scale may exceed 1: volume 0.5 with scale 3
// gives 1.5, which goes out as 1.
float TrackedAudioSource::outputVolume(const Voice& voice) const { return clampUnit(volume_ * voice.scale); }

TrackedAudioSource::Voice TrackedAudioSource::startVoice(std::shared_ptr<AudioClip> clip, double at, float scale,
                                                         bool loop) {
  Voice voice{nextVoiceId_++, std::move(clip), at, scale};
  if (attached()) voiceStarted(voice, loop, outputVolume(voice));
  return voice;
}

void TrackedAudioSource::stopVoice(const Voice& voice) {
  if (attached()) voiceStopped(voice);
}

void TrackedAudioSource::stopMain() {
  if (main_) stopVoice(*main_);
  main_.reset();
}

void TrackedAudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  stopMain();
  startTime_ = 0;
  clip_ = std::move(clip);
}

void TrackedAudioSource::setVolume(float volume) {
  volume_ = clampUnit(volume);
  if (!attached()) return;
  if (main_) voiceVolumeChanged(*main_, outputVolume(*main_));
  for (const Voice& voice : oneShots_) voiceVolumeChanged(voice, outputVolume(voice));
}

void TrackedAudioSource::setPitch(float pitch) { pitch_ = std::isnan(pitch) ? 1 : std::clamp(pitch, 0.0f, kMaxPitch); }

void TrackedAudioSource::setTime(double seconds) {
  const double at = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, clipLength(clip_));
  if (!main_) {
    startTime_ = at;
    return;
  }
  // Output cannot jump within a voice, so the voice is started again there.
  stopMain();
  main_ = startVoice(clip_, at, 1, loop_);
}

void TrackedAudioSource::play() {
  if (!clip_) return;
  // A play() during playback restarts at 0; the position kept by setTime() counts only when there
  // is no main voice.
  const double at = main_ ? 0 : startTime_;
  stopMain();
  main_ = startVoice(clip_, at, 1, loop_);
}

void TrackedAudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  const float scale = std::isnan(volumeScale) ? 0 : std::max(volumeScale, 0.0f);
  oneShots_.push_back(startVoice(std::move(clip), 0, scale, false));
}

void TrackedAudioSource::stop() {
  stopMain();
  for (const Voice& voice : oneShots_) stopVoice(voice);
  oneShots_.clear();
  startTime_ = 0;
}

void TrackedAudioSource::advance(double dt) {
  // A negative or NaN frame time counts as 0, so positions do not move back.
  const double step = (std::isnan(dt) || dt < 0 ? 0 : dt) * pitch_;
  advanceMain(step);
  advanceOneShots(step);
}

void TrackedAudioSource::advanceMain(double step) {
  if (!main_) return;
  const double length = clipLength(main_->clip);
  main_->time += step;
  // Reaching the length exactly counts as the end. A looping voice keeps its overshoot: 1.9 s plus
  // a step of 0.3 in a 2 s clip gives 2.2, so it goes on at 0.2. A step over several lengths still
  // makes one voiceWrapped() call.
  if (main_->time < length) return;
  if (!loop_) {
    stopMain();
    startTime_ = 0;
    return;
  }
  // A looping clip of no length stays at its start.
  main_->time = length > 0 ? std::fmod(main_->time, length) : 0;
  if (attached()) voiceWrapped(*main_);
}

void TrackedAudioSource::advanceOneShots(double step) {
  std::erase_if(oneShots_, [&](Voice& voice) {
    voice.time += step;
    if (voice.time < clipLength(voice.clip)) return false;
    stopVoice(voice);
    return true;
  });
}

std::vector<TrackedAudioSource::VoiceState> TrackedAudioSource::voiceStates() const {
  std::vector<VoiceState> states;
  // play() and playOneShot() refuse a null clip, so the clip of a voice can be read here.
  if (main_) states.push_back({main_->clip->name(), outputVolume(*main_), loop_, main_->time});
  for (const Voice& voice : oneShots_) states.push_back({voice.clip->name(), outputVolume(voice), false, voice.time});
  return states;
}

}  // namespace engine
