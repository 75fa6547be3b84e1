#pragma once
// Routine: a C++20 coroutine for timed sequences.
//
//   engine::Routine Foo::scOpen() {
//     co_await engine::wait(0.5);            // game seconds
//     co_await engine::waitRealtime(0.2);    // unscaled seconds
//     co_await engine::nextFrame();
//     co_await engine::endOfFrame();
//     co_await engine::until([&] { return ready; });
//     co_await scOther();                    // run another routine to its end
//   }
//   scheduler().start(scOpen());
//
// A routine runs synchronously up to its first suspension when started and
// belongs to the scheduler of the component that started it: it stops when
// that component is destroyed or deactivated (its frame is destroyed without
// resuming). A wait started in one frame completes no earlier than the next.
//
// Write routines as member functions or free functions taking their inputs
// as parameters: a lambda's captures die with the lambda object, long before
// the routine ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

enum class RoutineWait { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

class Routine {
 public:
  struct promise_type {
    RoutineWait waitKind = RoutineWait::None;
    double waitUntil = 0;
    int64_t waitFrame = 0;  // the frame in which the wait began
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;
    Scheduler* scheduler = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  // Awaiting a routine inside another runs it to its end first.
  struct ChildAwaiter;
  struct OwningChildAwaiter;
  ChildAwaiter operator co_await() &;
  // co_await on a temporary keeps the routine alive in the awaiter.
  OwningChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine& child;
  bool await_ready() const noexcept { return child.done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

struct Routine::OwningChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.done(); }
  bool await_suspend(Handle parent) { return ChildAwaiter{child}.await_suspend(parent); }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() & { return ChildAwaiter{*this}; }
inline Routine::OwningChildAwaiter Routine::operator co_await() && { return OwningChildAwaiter{std::move(*this)}; }

// Awaitables. Each records the wait in the routine's promise; the scheduler
// that owns the routine checks it every frame.
struct WaitAwaiter {
  RoutineWait kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) { return {RoutineWait::Seconds, seconds, {}}; }
inline WaitAwaiter waitRealtime(double seconds) { return {RoutineWait::RealSeconds, seconds, {}}; }
inline WaitAwaiter nextFrame() { return {RoutineWait::NextFrame, 0, {}}; }
inline WaitAwaiter endOfFrame() { return {RoutineWait::EndOfFrame, 0, {}}; }
inline WaitAwaiter until(std::function<bool()> predicate) { return {RoutineWait::Until, 0, std::move(predicate)}; }

}  // namespace engine
