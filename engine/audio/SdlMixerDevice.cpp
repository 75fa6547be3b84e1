/*
 * Opens SDL's audio subsystem and then the mixer on top of it, and closes them in reverse order.
 * The format actually opened gives the rate and frame size from which frameOffset() computes byte
 * positions. Free channel numbers are kept on a stack that grows on demand; a channel must be
 * released once to be handed out again.
 */
#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;  // stereo
constexpr int kBufferFrames = 2048;
constexpr int kInitialMixChannels = 16;

void warnNoDevice(const std::string& reason) {
  Log::warning("audio", "cannot open the audio output (" + reason + "); sound is off");
}

}  // namespace

SdlMixerDevice::SdlMixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warnNoDevice(SDL_GetError());
    return;
  }
  sdlAudioStarted_ = true;
  open_ = openOutput();
}

bool SdlMixerDevice::openOutput() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec returns how often the mixer was opened, so anything but 0 means it is in use
  // elsewhere.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    warnNoDevice("the mixer is already open in this process");
    return false;
  }
  // Ogg decoding of chunks goes through SDL2_mixer's Ogg support, loaded here.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    // Not fatal: WAV sounds still play without Ogg support.
    Log::warning("audio", std::string("no Ogg support in SDL2_mixer (") + Mix_GetError() + "); .ogg sounds will fail");
  }
  if (Mix_OpenAudio(kRequestedRate, MIX_DEFAULT_FORMAT, kRequestedChannels, kBufferFrames) != 0) {
    warnNoDevice(Mix_GetError());
    Mix_Quit();
    return false;
  }
  Mix_QuerySpec(&frequency, &format, &channels);
  rate_ = frequency;
  // For 16-bit stereo this is 2 bytes x 2 channels = 4.
  bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  allocatedChannels_ = Mix_AllocateChannels(kInitialMixChannels);
  // Pushed from high to low so that channel 0 is handed out first.
  for (int channel = allocatedChannels_ - 1; channel >= 0; --channel) freeChannels_.push_back(channel);
  return true;
}

SdlMixerDevice::~SdlMixerDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
  }
  // Tracked apart from open_, since the subsystem may have started although the mixer failed to
  // open.
  if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t SdlMixerDevice::frameOffset(double seconds, std::uint32_t bufferBytes) const {
  // Written as a negation so that NaN also gives 0.
  if (bytesPerFrame_ <= 0 || !(seconds > 0)) return 0;
  const std::uint32_t frames = bufferBytes / static_cast<std::uint32_t>(bytesPerFrame_);
  const double frame = std::floor(seconds * rate_);
  // Compared as doubles before the cast, which would be undefined for a value out of range. At
  // 44100 Hz and 4 bytes per frame, 0.5 s is frame 22050, byte 88200.
  const std::uint32_t whole = frame >= frames ? frames : static_cast<std::uint32_t>(frame);
  return whole * static_cast<std::uint32_t>(bytesPerFrame_);
}

int SdlMixerDevice::acquireChannel() {
  if (freeChannels_.empty()) {
    // Doubling from 16 to 32 adds channels 16 to 31 and leaves playing ones alone. If the mixer
    // grants no more, the pool stays empty and the caller gets -1.
    const int grown = Mix_AllocateChannels(allocatedChannels_ * 2);
    for (int channel = grown - 1; channel >= allocatedChannels_; --channel) freeChannels_.push_back(channel);
    allocatedChannels_ = grown;
  }
  if (freeChannels_.empty()) return -1;
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

void SdlMixerDevice::releaseChannel(int channel) {
  if (channel >= 0) freeChannels_.push_back(channel);
}

}  // namespace engine
