/*
 * Runs a component's lifecycle hooks under flags, so that awake, start and destruction happen at
 * most once and onDisable follows only an earlier onEnable. setEnabled() records the new state at
 * once but runs hooks only when the object is active in the hierarchy. Timers live in a scheduler
 * made on first use and are cancelled on disable.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/time/Scheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (isDestroyed() || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) runAwake();
    // awake() may itself disable the component; runEnable() checks enabled_ again and then skips
    // onEnable().
    runEnable();
  } else {
    runDisable();
  }
}

bool Component::receive(std::string_view, const MessageArg&) { return false; }

Scheduler& Component::scheduler() {
  if (!scheduler_) {
    scheduler_ = std::make_unique<Scheduler>(*this, engine().clock());
    engine().noteScheduler(*this);
  }
  return *scheduler_;
}

void Component::destroy() {
  if (destroyQueued_ || !gameObject_) return;
  engine().queueDestroy(*this);
}

void Component::runAwake() {
  if (awoken_) return;
  awoken_ = true;
  guarded("awake", [this] { awake(); });
}

void Component::runEnable() {
  if (enableCalled_ || !enabled_ || isDestroyed()) return;
  // Set before the hook runs, so a nested call does not run onEnable() twice.
  enableCalled_ = true;
  guarded("onEnable", [this] { onEnable(); });
}

void Component::runDisable() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  guarded("onDisable", [this] { onDisable(); });
  // Timers started by onDisable itself are dropped too: the component is
  // no longer running.
  if (scheduler_) scheduler_->cancelAll();
}

void Component::runStart() {
  if (started_) return;
  started_ = true;
  guarded("start", [this] { start(); });
}

void Component::runDestroy() {
  if (destroyRan_) return;
  destroyRan_ = true;
  runDisable();
  // runDisable() returns early when no onEnable() is outstanding, so timers made outside the
  // enabled time are cancelled here.
  if (scheduler_) scheduler_->cancelAll();
  if (awoken_) guarded("onDestroy", [this] { onDestroy(); });
}

}  // namespace engine
