/*
 * Turns the voice hooks of the shared play-state logic into SDL2_mixer calls. voiceStarted() takes
 * a channel from the device and files it under the voice's id; the other hooks look it up there,
 * and halt() gives it back. A voice without an entry is simply silent, while its position is still
 * tracked.
 */
#include "engine/audio/SdlMixerAudioSource.h"

#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/SdlMixerDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Scales 0..1 to the mixer's 0..128 and rounds, so 0.5 gives 64.
int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool startChannel(int channel, Mix_Chunk* chunk, int loops, const std::string& clipName) {
  if (Mix_PlayChannel(channel, chunk, loops) >= 0) return true;
  Log::warning("audio", "cannot play sound '" + clipName + "' (" + Mix_GetError() + ")");
  return false;
}

}  // namespace

SdlMixerAudioSource::SdlMixerAudioSource(std::shared_ptr<Registry> registry, std::shared_ptr<SdlMixerDevice> device)
    : TrackedAudioSource(std::move(registry)), device_(std::move(device)) {}

// Done here because virtual calls from the base destructor no longer reach this class's hooks.
SdlMixerAudioSource::~SdlMixerAudioSource() {
  for (auto& [id, output] : outputs_) halt(output);
}

// Leaves the map alone, so callers erase the entry themselves.
void SdlMixerAudioSource::halt(Output& output) {
  Mix_HaltChannel(output.channel);
  output.part.reset();  // only after the channel no longer reads it
  device_->releaseChannel(output.channel);
  output.channel = -1;
}

void SdlMixerAudioSource::voiceStarted(const Voice& voice, bool loop, float outputVolume) {
  const auto* clip = dynamic_cast<const SdlMixerClip*>(voice.clip.get());
  if (clip == nullptr) return;  // a clip of another backend stays silent
  Mix_Chunk* whole = clip->chunk();
  const std::uint32_t offset = device_->frameOffset(voice.time, whole->alen);
  if (offset >= whole->alen && whole->alen > 0) return;  // at the very end: nothing left to hear

  Output output;
  output.channel = device_->acquireChannel();
  if (output.channel < 0) return;
  // Set before playing, since a reused channel still has the volume of its previous voice.
  Mix_Volume(output.channel, mixVolume(outputVolume));
  bool started = false;
  if (offset == 0) {
    output.loopingWhole = loop;
    // A loop count of -1 repeats without end and 0 plays once.
    started = startChannel(output.channel, whole, loop ? -1 : 0, clip->name());
  } else {
    // The view copies no samples: it points into the clip's buffer, and freeing it leaves that
    // buffer alone.
    output.part.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    started = output.part && startChannel(output.channel, output.part.get(), 0, clip->name());
  }
  if (!started) {
    // Returns the channel to the pool, as no map entry will exist to do it later.
    halt(output);
    return;
  }
  outputs_.insert_or_assign(voice.id, std::move(output));
}

void SdlMixerAudioSource::voiceStopped(const Voice& voice) {
  auto it = outputs_.find(voice.id);
  if (it == outputs_.end()) return;
  halt(it->second);
  outputs_.erase(it);
}

void SdlMixerAudioSource::voiceWrapped(const Voice& voice) {
  auto it = outputs_.find(voice.id);
  // A channel that already repeats the whole clip wraps by itself; restarting it would cause an
  // audible jump.
  if (it == outputs_.end() || it->second.loopingWhole) return;
  Output& output = it->second;
  // Needs no null test: an entry exists only after this cast succeeded in voiceStarted().
  const auto* clip = dynamic_cast<const SdlMixerClip*>(voice.clip.get());
  // Halted first, because the channel may still be reading the view freed next.
  Mix_HaltChannel(output.channel);
  output.part.reset();
  output.loopingWhole = true;
  if (!startChannel(output.channel, clip->chunk(), -1, clip->name())) {
    halt(output);
    outputs_.erase(it);
  }
}

void SdlMixerAudioSource::voiceVolumeChanged(const Voice& voice, float outputVolume) {
  auto it = outputs_.find(voice.id);
  if (it != outputs_.end()) Mix_Volume(it->second.channel, mixVolume(outputVolume));
}

}  // namespace engine
