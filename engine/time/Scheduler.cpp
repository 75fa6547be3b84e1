/*
 * Runs one component's timers, per-frame actions and coroutines against a clock it reads but does
 * not advance. A wait is only data in a timer or in a routine's promise; tick() and
 * tickEndOfFrame() test it and run what is due. Callbacks can re-enter the scheduler, so two
 * members protect the loops: generation_ changes when cancelAll() empties the lists, which tells a
 * loop in progress to leave, and depth_ counts the calls in progress, so that the frames of
 * stopped routines stay in retired_ until it is back at zero.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// Absorbs rounding in summed frame times: ten frames of 0.1 add up to 0.9999999999999999, which
// still meets a wait due at 1.0.
constexpr double kTimeEpsilon = 1e-9;
}

// Rethrowing is how the exception's type is found. The exception goes no further, so the routine
// moves on to its final suspend and counts as done: its completion action still runs, and a parent
// awaiting it continues.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::error("time", std::string("a routine ended with an exception: ") + e.what());
  } catch (...) {
    Log::error("time", "a routine ended with an unknown exception");
  }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  Handle h = child.handle();
  // Must come before the resume, since a wait inside the child reaches the clock through this
  // pointer.
  h.promise().scheduler = parent.promise().scheduler;
  h.resume();
  if (h.done()) return false;  // finished at once: the parent goes on
  parent.promise().waitKind = RoutineWait::Child;
  parent.promise().child = h;
  return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  const Clock& clock = p.scheduler->clock();
  p.waitKind = kind;
  // Lets ready() hold back a timed wait, even one of zero seconds, until a later frame.
  p.waitFrame = clock.frameCount();
  p.predicate = predicate;
  if (kind == RoutineWait::Seconds) p.waitUntil = clock.time() + seconds;
  if (kind == RoutineWait::RealSeconds) p.waitUntil = clock.unscaledTime() + seconds;
}

Scheduler::Scheduler(Component& owner, const Clock& clock) : owner_(owner), clock_(clock) {}
Scheduler::~Scheduler() = default;

Scheduler::TimerId Scheduler::addTimer(double seconds, bool realtime, std::string name, Action action) {
  double now = realtime ? clock_.unscaledTime() : clock_.time();
  TimerId id = nextId_++;
  // A wait of 0.5 begun at time 2.0 in frame 120 is due at 2.5, and tick() skips it while the
  // frame count is still 120.
  timers_.push_back({id, now + seconds, realtime, clock_.frameCount(), std::move(name), std::move(action)});
  return id;
}

Scheduler::TimerId Scheduler::wait(double seconds, Action action) {
  return addTimer(seconds, false, {}, std::move(action));
}

Scheduler::TimerId Scheduler::waitRealtime(double seconds, Action action) {
  return addTimer(seconds, true, {}, std::move(action));
}

void Scheduler::waitEndOfFrame(Action action) { endOfFrame_.push_back(std::move(action)); }

void Scheduler::everyFrame(std::function<bool()> action) { perFrame_.push_back(std::move(action)); }

void Scheduler::invoke(std::string name, double seconds, Action action) {
  addTimer(seconds, false, std::move(name), std::move(action));
}

void Scheduler::cancelInvoke(std::string_view name) {
  // Unnamed timers store an empty name, so an empty argument cancels nothing rather than all of
  // them.
  std::erase_if(timers_, [&](const Timer& t) { return !t.name.empty() && t.name == name; });
}

bool Scheduler::isInvoking(std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.name == name && !name.empty(); });
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.id == id; });
}

void Scheduler::start(Routine routine, Action then) {
  if (!routine.valid()) return;
  routine.handle().promise().scheduler = this;
  auto running = std::make_unique<RunningRoutine>(RunningRoutine{std::move(routine), std::move(then)});
  RunningRoutine* raw = running.get();
  routines_.push_back(std::move(running));
  uint64_t generation = generation_;
  // Raised before the resume, so that a routine calling cancelAll() in its first stretch keeps its
  // frame until control has left it.
  ++depth_;
  raw->routine.handle().resume();
  if (generation == generation_) finishRoutines();  // else it stopped its own scheduler
  --depth_;
  if (depth_ == 0) retired_.clear();
}

size_t Scheduler::runningRoutines() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& r) { return r && !r->routine.done(); }));
}

void Scheduler::cancelAll() {
  ++generation_;
  timers_.clear();
  endOfFrame_.clear();
  perFrame_.clear();
  // A routine may be cancelling its own scheduler while it runs; its frame
  // is destroyed later, when nothing is executing inside it.
  for (auto& r : routines_) retired_.push_back(std::move(r));
  routines_.clear();
  if (depth_ == 0) retired_.clear();
}

bool Scheduler::idle() const {
  return timers_.empty() && endOfFrame_.empty() && perFrame_.empty() && routines_.empty();
}

bool Scheduler::ready(const Routine::promise_type& p, bool endOfFramePhase) const {
  // EndOfFrame has no frame check, so a wait begun during tick() ends in the same frame's
  // tickEndOfFrame(). The other kinds are refused in that phase. Child is not decided here,
  // because advance() follows the child itself.
  switch (p.waitKind) {
    case RoutineWait::None: return !endOfFramePhase;
    case RoutineWait::Seconds:
      return !endOfFramePhase && clock_.frameCount() > p.waitFrame && clock_.time() + kTimeEpsilon >= p.waitUntil;
    case RoutineWait::RealSeconds:
      return !endOfFramePhase && clock_.frameCount() > p.waitFrame &&
             clock_.unscaledTime() + kTimeEpsilon >= p.waitUntil;
    case RoutineWait::NextFrame: return !endOfFramePhase && clock_.frameCount() > p.waitFrame;
    case RoutineWait::EndOfFrame: return endOfFramePhase;
    case RoutineWait::Until: return !endOfFramePhase && (!p.predicate || p.predicate());
    case RoutineWait::Child: return false;
  }
  return false;
}

bool Scheduler::advance(Routine::Handle h, bool endOfFramePhase) {
  auto& p = h.promise();
  // Only the outermost routine is in routines_, so the recursion goes down to the innermost
  // awaited child. Once a child ends, its parent resumes in the same pass.
  if (p.waitKind == RoutineWait::Child) {
    if (p.child && !p.child.done()) {
      uint64_t generation = generation_;
      advance(p.child, endOfFramePhase);
      if (generation != generation_) return false;
      if (!p.child.done()) return false;
    }
    p.waitKind = RoutineWait::None;
    p.child = {};
    h.resume();
    return true;
  }
  if (!ready(p, endOfFramePhase)) return false;
  // Cleared before the resume, because the body may record its next wait in these same fields.
  p.waitKind = RoutineWait::None;
  p.predicate = nullptr;
  h.resume();
  return true;
}

void Scheduler::runRoutines(bool endOfFramePhase) {
  uint64_t generation = generation_;
  // Routines started while this runs are appended and were already run up
  // to their first wait, so a plain index walk is right.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine* r = routines_[i].get();
    if (!r || r->routine.done()) continue;
    advance(r->routine.handle(), endOfFramePhase);
    if (generation != generation_) return;
  }
  finishRoutines();
}

void Scheduler::finishRoutines() {
  // Run completion actions of finished routines; an action may start more.
  for (size_t i = 0; i < routines_.size();) {
    if (routines_[i] && routines_[i]->routine.done()) {
      // Taken out of the list before its action runs, as that action may start routines or call
      // cancelAll().
      std::unique_ptr<RunningRoutine> finished = std::move(routines_[i]);
      routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
      uint64_t generation = generation_;
      if (finished->then) guarded("routine completion", finished->then);
      if (depth_ > 0) retired_.push_back(std::move(finished));
      if (generation != generation_) return;
    } else {
      ++i;
    }
  }
}

void Scheduler::tick() {
  ++depth_;
  uint64_t generation = generation_;
  // Due timers in order of due time, one at a time: an action may add,
  // cancel or clear timers.
  for (;;) {
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->frame >= clock_.frameCount()) continue;
      double now = it->realtime ? clock_.unscaledTime() : clock_.time();
      if (now + kTimeEpsilon < it->due) continue;
      // The strict comparison makes timers with equal due times run in the order they were added.
      if (due == timers_.end() || it->due < due->due) due = it;
    }
    if (due == timers_.end()) break;
    // Moved out and erased first, since the action may change timers_ and invalidate the iterator.
    // Timers it adds carry the current frame number, so this loop does not pick them up.
    Action action = std::move(due->action);
    timers_.erase(due);
    if (action) guarded("timer", action);
    if (generation != generation_) break;
  }
  if (generation == generation_) {
    for (size_t i = 0; i < perFrame_.size();) {
      // Copied, because the action may call everyFrame() and reallocate the vector that holds it.
      auto action = perFrame_[i];
      bool keep = false;
      guarded("per-frame action", [&] { keep = action(); });
      if (generation != generation_) break;
      if (keep) {
        ++i;
      } else {
        perFrame_.erase(perFrame_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  if (generation == generation_) runRoutines(false);
  --depth_;
  if (depth_ == 0) retired_.clear();
}

void Scheduler::tickEndOfFrame() {
  ++depth_;
  uint64_t generation = generation_;
  // Taken as a batch: an action queued while these run waits for the next tickEndOfFrame().
  std::vector<Action> actions = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& action : actions) {
    if (action) guarded("end-of-frame action", action);
    if (generation != generation_) break;
  }
  if (generation == generation_) runRoutines(true);
  --depth_;
  if (depth_ == 0) retired_.clear();
}

}  // namespace engine
