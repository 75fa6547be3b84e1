/*
 * Answers the length query for every backend through the virtual clip().
 */
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSource::~AudioSource() = default;

double AudioSource::length() const {
  const std::shared_ptr<AudioClip> current = clip();
  return current ? current->length() : 0;
}

}  // namespace engine
