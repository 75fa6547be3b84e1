#pragma once
// The base of the game's scene components: timed actions on the component's
// own scheduler (they stop when its object is destroyed or deactivated) and
// the global tap switch.
#include <functional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace game {

class WaitBehaviour : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Runs `action` after `seconds` of game time.
  engine::Scheduler::TimerId Wait(double seconds, Action action);
  // Runs `action` at the end of the current frame.
  void WaitEndOfFrame(Action action);
  // Runs `routine` to its end, then `action`.
  void WaitRoutine(engine::Routine routine, Action action);

  // Switch all taps off / on (MainEventSystem.TapEnabled).
  void TapNG();
  void TapOK();
  // On at once when `timer` is 0, otherwise after `timer` seconds.
  void TapOK(float timer);
};

}  // namespace game
