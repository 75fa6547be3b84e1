#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle, in this order and never improvised:
//   awake()       once, when the object is first active in the hierarchy
//                 (for templates: after the whole tree and its fields exist)
//   onEnable()    each time the component becomes enabled and its object
//                 active in the hierarchy
//   start()       once, before the component's first update, on the frame
//                 after it was enabled
//   fixedUpdate() on every fixed-rate step (before update)
//   update()      every frame while enabled and active
//   lateUpdate()  every frame, after all updates, timers and tweens
//   onDisable()   when disabled, deactivated or before destruction; all of
//                 the component's timers and routines stop here
//   onDestroy()   once, when the destruction is carried out at the end of
//                 the frame (only for components that were awoken)
//
// A component reads as destroyed (its Refs are empty) from the moment
// destroy() is called on it or its object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class GameObject;
class Scheduler;
class Routine;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The type name under which the component registry knows this class
  // ("" for classes that are not registered).
  virtual std::string_view typeName() const { return {}; }

  // Named messages: offer operations through a MessageTable (see
  // Messages.h). Returns true when this component handled the message.
  virtual bool receive(std::string_view name, const MessageArg& arg);

  // The timers and routines owned by this component (created on first use).
  Scheduler& scheduler();
  bool hasScheduler() const { return scheduler_ != nullptr; }

  // Destroys this component at the end of the frame.
  void destroy();

  // Lifecycle hooks; see the order above.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;

  void runAwake();
  void runEnable();
  void runDisable();
  void runStart();
  void runDestroy();

  GameObject* gameObject_ = nullptr;
  std::unique_ptr<Scheduler> scheduler_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable is owed
  bool started_ = false;
  bool destroyQueued_ = false;
  bool destroyRan_ = false;
};

}  // namespace engine
