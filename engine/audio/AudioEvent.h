#pragma once
// What the null audio backend records: one entry per call of a source's
// play, one-shot, stop, volume, loop, pitch and position operations.
#include <string>
#include <vector>

namespace engine {

struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Volume, Loop, Pitch, Seek };
  Kind kind;
  // The source's clip name ("" without a clip); for OneShot the one-shot's.
  std::string clip;
  // The source's volume after the call; for Play and OneShot the voice's
  // output volume (volume x one-shot scale).
  float volume;
  bool loop;
  float pitch;
  // Play position after the call: the start position for Play, 0 for
  // OneShot, the new position for Seek, the position it stopped at for Stop.
  double time;
  double at;  // the backend's clock (sum of update() times) at the call
};

// The events and the clock of one null backend, shared with its sources so
// that either may outlive the other.
struct AudioEventLog {
  std::vector<AudioEvent> events;
  double now = 0;
};

}  // namespace engine
