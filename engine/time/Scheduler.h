#pragma once
// Per-component timers and routines. Owned by a component (see
// Component::scheduler()); everything here stops when the component is
// destroyed or deactivated. Times are game time (scaled) unless a call says
// real time. A timer or wait started in one frame fires no earlier than the
// next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Clock;
class Component;

class Scheduler {
 public:
  using Action = std::function<void()>;
  using TimerId = uint64_t;

  Scheduler(Component& owner, const Clock& clock);
  ~Scheduler();

  // Runs `action` after `seconds` of game time.
  TimerId wait(double seconds, Action action);
  // Runs `action` after `seconds` of real (unscaled) time.
  TimerId waitRealtime(double seconds, Action action);
  // Runs `action` at the end of the current frame.
  void waitEndOfFrame(Action action);
  // Runs `action` every frame until it returns false.
  void everyFrame(std::function<bool()> action);
  // Named delayed call; a later call with the same name adds another.
  void invoke(std::string name, double seconds, Action action);
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;
  void cancel(TimerId id);

  // Starts a routine (it runs at once up to its first suspension) and, when
  // given, runs `then` after it ends.
  void start(Routine routine, Action then = {});
  size_t runningRoutines() const;

  // Stops every timer, routine and end-of-frame action.
  void cancelAll();
  bool idle() const;

  // Called by the engine: timers and routines after update, end-of-frame
  // actions at the end of the frame.
  void tick();
  void tickEndOfFrame();

  const Clock& clock() const { return clock_; }

 private:
  struct Timer {
    TimerId id;
    double due;
    bool realtime;
    int64_t frame;
    std::string name;
    Action action;
  };
  struct RunningRoutine {
    Routine routine;
    Action then;
  };

  TimerId addTimer(double seconds, bool realtime, std::string name, Action action);
  bool ready(const Routine::promise_type& promise, bool endOfFramePhase) const;
  bool advance(Routine::Handle handle, bool endOfFramePhase);
  void runRoutines(bool endOfFramePhase);
  void finishRoutines();

  [[maybe_unused]] Component& owner_;
  const Clock& clock_;
  std::vector<Timer> timers_;
  std::vector<Action> endOfFrame_;
  std::vector<std::function<bool()>> perFrame_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  // Routines stopped while one of them was running; destroyed once no
  // routine of this scheduler is executing.
  std::vector<std::unique_ptr<RunningRoutine>> retired_;
  int depth_ = 0;
  TimerId nextId_ = 1;
  uint64_t generation_ = 0;  // bumped by cancelAll so loops in progress stop
};

}  // namespace engine
