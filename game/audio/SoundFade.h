#pragma once
// The per-frame state of a sound's volume routines: the tracked fade-in and
// fade-out, and the untracked lowering of a BGM.
#include <cstdint>

namespace game {

struct SoundFade {
  enum class Kind { In, Out, Lower };
  Kind kind = Kind::In;
  double seconds = 0;
  double timer = 0;      // fade-in and lowering: time so far
  double remaining = 0;  // fade-out: time left
  float base = 0;
  float range = 0;
  float max = 0;
  float drop = 0;        // lowering: how far the level falls
  bool destroyAfter = false;
  int64_t lastFrame = -1;  // the frame whose step has run
};

}  // namespace game
