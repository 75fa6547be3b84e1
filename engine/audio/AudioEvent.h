#pragma once
// What the null audio backend records: one entry per call of a source's
// play, one-shot, stop, volume, loop, pitch and position operations.
#include <cstddef>
#include <deque>
#include <string>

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
// that either may outlive the other. Only the latest kCapacity events are
// kept, so that a headless run of any length stays in bounded memory; each
// event keeps its number in the whole run (its index counting the dropped).
struct AudioEventLog {
  static constexpr size_t kCapacity = 8192;

  std::deque<AudioEvent> events;  // the latest, oldest first
  size_t dropped = 0;             // events recorded before events.front()
  double now = 0;

  void add(AudioEvent event) {
    if (events.size() == kCapacity) {
      events.pop_front();
      ++dropped;
    }
    events.push_back(std::move(event));
  }
  // How many events were recorded in the whole run.
  size_t recorded() const { return dropped + events.size(); }
};

}  // namespace engine
