#pragma once
// One audio source: a clip with volume, loop flag, pitch and play position,
// played as its main voice, plus any number of fire-and-forget one-shot
// voices. Sources are made by an AudioBackend, and their positions advance
// only with the frames the engine runs (AudioBackend::update), never with the
// wall clock, so a run is exact and repeatable with every backend.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource {
 public:
  virtual ~AudioSource();

  // Changing the clip stops the main voice and puts the position back to 0;
  // one-shots keep playing.
  virtual void setClip(std::shared_ptr<AudioClip> clip) = 0;
  virtual std::shared_ptr<AudioClip> clip() const = 0;

  // Output volume 0..1 (clamped). One-shots sound at volume x their scale
  // and follow later changes of the volume.
  virtual void setVolume(float volume) = 0;
  virtual float volume() const = 0;

  // A looping main voice wraps at the clip's end; changing the flag applies
  // to a voice that is already playing.
  virtual void setLoop(bool loop) = 0;
  virtual bool loop() const = 0;

  // Speed factor of every voice's position, clamped to 0..3. Backends that
  // cannot change the playback rate still move positions by it.
  virtual void setPitch(float pitch) = 0;
  virtual float pitch() const = 0;

  // Play position of the main voice in seconds, clamped to [0, length()].
  // A playing voice continues from there; a stopped one starts there at the
  // next play().
  virtual void setTime(double seconds) = 0;
  virtual double time() const = 0;

  // Starts the main voice at time(). When it is already playing it restarts
  // from the start. Does nothing without a clip.
  virtual void play() = 0;
  // An extra voice of `clip` from its start at volume() x volumeScale; it
  // ends at the clip's end and never loops. Does nothing for a null clip.
  virtual void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1) = 0;
  // Stops the main voice and every one-shot; the position goes back to 0.
  virtual void stop() = 0;
  // True while the main voice or any one-shot plays. A non-looping voice
  // stops by itself once its position reaches the clip's length.
  virtual bool isPlaying() const = 0;

  // The clip's length in seconds, or 0 without a clip.
  double length() const;
};

}  // namespace engine
