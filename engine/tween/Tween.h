#pragma once
// A tween: animates one value over `duration` seconds after `delay`
// seconds, through an ease, for a number of loops, and calls its actions.
//
// Tweens are made by the TweenManager (or nested in a Sequence, which then
// owns and runs them); everyone else holds a Ref<Tween>, which reads as
// empty from the moment the tween is killed.
//
// Timing, per frame, while playing:
//   first update   `from` values are applied (the tween has "begun")
//   delay over     start values are read, onStart runs
//   every update   the eased value is applied, onUpdate runs
//   last loop end  the end value is applied, onComplete runs once; an
//                  auto-killed tween is then killed, any other stays complete
//                  (restart() plays it again).
// A zero-duration tween reaches its end on its first update after the
// delay. A tween with a target (or a link) that has been destroyed ends
// quietly: no value is applied and no action runs. Tweens outlive scene
// changes: one whose actions use a component (a sequence of callbacks, a
// float tween) should be linked to it with setLink, so that it ends with
// the component instead of calling into a destroyed one.
//
// Loops count play-throughs (1: once; -1: endless). Restart loops jump back
// to the start value; Yoyo loops play every second pass backwards, with
// the ease mirrored in time. The delay is waited once, not per loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;
class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
 public:
  using Action = std::function<void()>;

  Tween(TweenManager& manager, double duration);
  ~Tween() override;

  // --- settings (chainable; set them before the tween begins) ---
  Tween& setId(std::string id);
  // The object the tween is aimed at (isTweening, kill by target); the
  // property factories set it.
  Tween& setTarget(GameObject* target);
  // Ends the tween quietly once `owner` is destroyed, without aiming at it
  // (a component that owns the tween).
  Tween& setLink(const Object& owner);
  Tween& setDelay(double seconds);
  Tween& setEase(Ease ease);
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  // Property tweens: the end value is the start value plus the given one.
  Tween& setRelative(bool relative = true);
  // Property tweens: start from this value instead of the current one (it
  // is applied when the tween begins, before the delay).
  virtual Tween& setFrom(const TweenValue& from);
  // Runs on real (unscaled) time instead of game time.
  Tween& setUnscaled(bool unscaled = true);
  // Killed after completing (the default) or kept so that it can restart.
  Tween& setAutoKill(bool autoKill);
  Tween& onStart(Action action);
  Tween& onUpdate(Action action);
  Tween& onComplete(Action action);

  const std::string& id() const { return id_; }
  GameObject* target() const { return target_.get(); }
  double duration() const { return duration_; }
  double delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool relative() const { return relative_; }
  bool unscaled() const { return unscaled_; }
  bool autoKill() const { return autoKill_; }
  // Delay plus every loop (infinite for endless loops).
  double totalDuration() const;

  // --- control ---
  // Resumes a paused tween (a complete one stays complete: restart it).
  void play();
  void pause();
  // Back to the start value, the delay waited again, playing forwards.
  void restart();
  // Ends the tween; with `complete` its end value and onComplete first.
  void kill(bool complete = false);
  // Jumps to the end value and runs onComplete (an endless tween ends at
  // the end of its current loop).
  void complete();

  // --- state ---
  bool isActive() const { return !isDestroyed(); }
  // Active, not paused and not complete (waiting out a delay counts).
  bool isPlaying() const { return !isDestroyed() && playing_ && !complete_; }
  bool isComplete() const { return complete_; }
  // Owned and run by a sequence.
  bool isNested() const { return nested_; }
  // Seconds played since the delay ended (within the current back-and-forth
  // cycle for endless loops).
  double elapsed() const;
  // How much of the current loop is done, 0..1, before easing.
  double fraction() const;

  // Whether this tween animates the object (sequences: any nested tween).
  virtual bool aimsAt(const GameObject& object) const;
  // A target or link was given and has been destroyed since.
  bool lost() const;

 protected:
  TweenManager& manager() const { return *manager_; }
  void setDuration(double seconds) { duration_ = seconds; }
  bool captured() const { return captured_; }

  // When the tween begins (first update of a play-through, before the
  // delay): apply `from` values.
  virtual void begin() {}
  // When the delay is over the first time: read the start values.
  virtual void capture() {}
  // Applies the value at the eased fraction (0 start, 1 end; eases that
  // overshoot go beyond).
  virtual void render(double eased) = 0;
  // restart(): put the content back to its start without running actions.
  virtual void rewind();
  // A loop ended and the next begins (forward or, for Yoyo, backward).
  virtual void loopBoundary(LoopType type, bool nextForward);
  // Changes whenever restart, kill or complete interrupt the tween: a
  // loop that runs actions checks it after each one.
  uint64_t generation() const { return generation_; }

 private:
  friend class TweenManager;
  friend class Sequence;

  // Moves the play head (delay included) to `position` and applies it.
  void goTo(double position, bool forceEnd = false);
  // Content back to the start, play head at 0, not begun.
  void resetToStart();
  void advance(double seconds) { goTo(position_ + seconds); }
  bool forwardLoop(int loop) const { return loopType_ == LoopType::Restart || loop % 2 == 0; }
  void fire(const Action& action, const char* what);
  double easeAt(double fraction) const;
  void foldEndlessLoops();

  TweenManager* manager_;
  std::string id_;
  Ref<GameObject> target_;
  bool hasTarget_ = false;
  std::shared_ptr<ObjectLife> link_;
  double duration_;
  double delay_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool autoKill_ = true;
  Action onStart_;
  Action onUpdate_;
  Action onComplete_;

  double position_ = 0;   // delay included
  int lastLoop_ = 0;
  bool playing_ = true;
  bool begun_ = false;
  bool captured_ = false;
  bool startFired_ = false;
  bool moved_ = false;    // a value was applied since the last rewind
  bool complete_ = false;
  bool nested_ = false;
  uint64_t generation_ = 0;
  bool relative_ = false;
};

}  // namespace engine
