#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame times add up with rounding errors (ten frames of 0.1 s are a little
// less than 1 s); a tween this close to a boundary has reached it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween::Tween(TweenManager& manager, double duration) : manager_(&manager), duration_(std::max(0.0, duration)) {}

Tween::~Tween() = default;

Tween& Tween::setId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::setTarget(GameObject* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::setLink(const Object& owner) {
  link_ = owner.life();
  return *this;
}

Tween& Tween::setDelay(double seconds) {
  delay_ = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::setEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
  return *this;
}

Tween& Tween::setRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::setFrom(const TweenValue&) {
  Log::warning("tween", "tween \"" + id_ + "\" has no start value to set; 'from' ignored");
  return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::onStart(Action action) {
  onStart_ = std::move(action);
  return *this;
}

Tween& Tween::onUpdate(Action action) {
  onUpdate_ = std::move(action);
  return *this;
}

Tween& Tween::onComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

double Tween::totalDuration() const {
  if (loops_ < 0 && duration_ > kTimeEpsilon) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * std::max(1, loops_);
}

// --- control ---

void Tween::play() {
  if (!isDestroyed() && !complete_) playing_ = true;
}

void Tween::pause() { playing_ = false; }

void Tween::restart() {
  if (isDestroyed()) return;
  ++generation_;
  resetToStart();
  playing_ = true;
}

void Tween::resetToStart() {
  rewind();
  position_ = 0;
  lastLoop_ = 0;
  begun_ = false;
  startFired_ = false;
  complete_ = false;
}

void Tween::kill(bool complete) {
  if (isDestroyed()) return;
  if (complete) this->complete();
  if (isDestroyed()) return;  // completing may have killed it already
  ++generation_;
  playing_ = false;
  markDestroyed();
}

void Tween::complete() {
  if (isDestroyed() || complete_) return;
  // Interrupts an update of this tween that may be running (complete()
  // called from one of its own actions).
  ++generation_;
  double end = loops_ < 0 ? position_ : totalDuration();
  goTo(end, true);
}

// --- state ---

double Tween::elapsed() const { return std::max(0.0, position_ - delay_); }

double Tween::fraction() const {
  if (complete_) return 1;
  if (duration_ <= kTimeEpsilon) return 0;
  double t = elapsed();
  if (loops_ > 0 && t >= duration_ * loops_ - kTimeEpsilon) return 1;
  return std::fmod(t, duration_) / duration_;
}

bool Tween::aimsAt(const GameObject& object) const { return target_.get() == &object; }

bool Tween::lost() const { return (hasTarget_ && target_.empty()) || (link_ && !link_->alive); }

// --- the play head ---

void Tween::rewind() {
  if (captured_ && moved_) render(0);
  moved_ = false;
}

void Tween::loopBoundary(LoopType, bool) {}

double Tween::easeAt(double fraction) const {
  // Linear time keeps double precision: a long time line's events fall
  // on their frames exactly.
  if (ease_ == Ease::Linear) return std::clamp(fraction, 0.0, 1.0);
  return evaluateEase(ease_, static_cast<float>(fraction));
}

void Tween::fire(const Action& action, const char* what) {
  if (!action) return;
  // A copy: the action may replace itself (or kill this tween) while it runs.
  Action call = action;
  guarded(what, call);
}

void Tween::goTo(double position, bool forceEnd) {
  if (isDestroyed() || lost()) return;
  const uint64_t generation = generation_;
  position_ = std::clamp(position, 0.0, totalDuration());
  if (!begun_) {
    begun_ = true;
    begin();
  }
  if (!forceEnd && position_ < delay_ - kTimeEpsilon) {
    // Waiting out the delay (or moved back into it by a sequence).
    if (captured_ && moved_) rewind();
    complete_ = false;
    return;
  }
  if (!captured_) {
    captured_ = true;
    capture();
  }
  if (!startFired_) {
    startFired_ = true;
    fire(onStart_, "tween onStart");
    if (generation != generation_ || lost()) return;
  }

  // Which loop, and how far into it.
  double t = position_ - delay_;
  int loop = 0;
  double f = 1;
  bool done = true;
  if (forceEnd) {
    loop = loops_ > 0 ? loops_ - 1 : lastLoop_;
  } else if (duration_ <= kTimeEpsilon) {
    loop = std::max(1, loops_) - 1;
  } else if (loops_ > 0 && t >= duration_ * loops_ - kTimeEpsilon) {
    loop = loops_ - 1;
  } else {
    done = false;
    loop = static_cast<int>(std::floor(t / duration_));
    f = std::min(1.0, (t - loop * duration_) / duration_);
  }

  if (loop > lastLoop_) {
    // Finish the pass that was playing, then turn around or start over.
    render(forwardLoop(lastLoop_) ? 1 : 0);
    if (generation != generation_ || lost()) return;
    loopBoundary(loopType_, forwardLoop(loop));
    if (generation != generation_ || lost()) return;
  }
  lastLoop_ = loop;

  double local = forwardLoop(loop) ? f : 1 - f;
  render(easeAt(local));
  // A sequence's callbacks may have restarted or killed it meanwhile.
  if (generation != generation_ || lost()) return;
  moved_ = true;
  foldEndlessLoops();
  fire(onUpdate_, "tween onUpdate");
  if (generation != generation_ || lost()) return;

  if (!done) {
    complete_ = false;
    return;
  }
  if (complete_) return;
  complete_ = true;
  playing_ = false;
  fire(onComplete_, "tween onComplete");
  if (generation != generation_) return;
  if (autoKill_ && !nested_) kill();
}

void Tween::foldEndlessLoops() {
  // Endless tweens drop whole cycles from the play head, so that it keeps
  // its precision however long they run.
  if (loops_ >= 0) return;
  int cycle = loopType_ == LoopType::Yoyo ? 2 : 1;
  int cut = lastLoop_ / cycle * cycle;
  if (cut <= 0) return;
  position_ -= cut * duration_;
  lastLoop_ -= cut;
}

}  // namespace engine
