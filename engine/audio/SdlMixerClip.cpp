/*
 * Binds a decoded chunk to a share of its device, so the mixer stays open until the chunk is
 * freed.
 */
#include "engine/audio/SdlMixerClip.h"

#include <SDL_mixer.h>

#include <utility>

#include "engine/audio/SdlMixerDevice.h"

namespace engine {

// Mix_FreeChunk frees the samples only if the chunk owns them, so it suits views too.
void MixChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlMixerClip::SdlMixerClip(std::string name, double length, MixChunkPtr chunk,
                           std::shared_ptr<SdlMixerDevice> device)
    : AudioClip(std::move(name), length), device_(std::move(device)), chunk_(std::move(chunk)) {}

SdlMixerClip::~SdlMixerClip() = default;

}  // namespace engine
