/*
 * Decodes sounds through SDL2_mixer and advances the tracked voices with the engine's frames. A
 * sound has to pass two readers: readSoundFileInfo() gives the exact length, SDL2_mixer the
 * samples, and a failure in either leads to the same log line and nullptr. Clips and sources made
 * here share the device.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "engine/audio/SdlMixerAudioSource.h"
#include "engine/audio/SdlMixerClip.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Log.h"

namespace engine {

SdlMixerAudioBackend::SdlMixerAudioBackend(std::shared_ptr<SdlMixerDevice> device)
    : device_(std::move(device)), registry_(std::make_shared<TrackedAudioSource::Registry>()) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() { registry_->close(); }

std::shared_ptr<AudioClip> SdlMixerAudioBackend::decode(std::string name, std::span<const std::uint8_t> bytes) {
  std::string error;
  std::optional<SoundFileInfo> info = readSoundFileInfo(bytes, error);
  // SDL takes the size as an int, so a larger one would not survive the cast below.
  if (info && bytes.size() > static_cast<size_t>(INT_MAX)) {
    info.reset();
    error = "file too large";
  }
  MixChunkPtr chunk;
  if (info) {
    // The final 1 makes SDL2_mixer close the stream itself, also on failure. The chunk holds its
    // own decoded samples, so `bytes` may go away after the call.
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!chunk) error = Mix_GetError();
  }
  if (!chunk) {
    Log::error("audio", "cannot decode sound '" + name + "': " + error);
    return nullptr;
  }
  return std::make_shared<SdlMixerClip>(std::move(name), info->length, std::move(chunk), device_);
}

std::unique_ptr<AudioSource> SdlMixerAudioBackend::createSource() {
  return std::make_unique<SdlMixerAudioSource>(registry_, device_);
}

void SdlMixerAudioBackend::update(double unscaledDt) {
  registry_->advanceAll(std::isnan(unscaledDt) || unscaledDt < 0 ? 0 : unscaledDt);
}

std::unique_ptr<AudioBackend> makeSdlMixerAudioBackend() {
  auto device = std::make_shared<SdlMixerDevice>();
  // The device's constructor has already logged the reason.
  if (!device->isOpen()) return nullptr;
  return std::make_unique<SdlMixerAudioBackend>(std::move(device));
}

}  // namespace engine
