/*
 * The clip base: name and length are set once and stay fixed.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

AudioClip::~AudioClip() = default;

}  // namespace engine
