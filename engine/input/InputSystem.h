#pragma once
// Pointer input and its dispatch to interface objects.
//
// Platforms queue pointer input (pointerDown/Move/Up/Cancel, in canvas
// coordinates); the engine calls processFrame() at the start of every frame,
// which delivers the queue in order to PointerHandler components (see
// PointerHandler.h for the order of calls).
//
// Hit testing takes the top-most tap target under the point in draw order:
// the last drawn enabled Graphic of an active object with raycastTarget on,
// whose rect (and masks) contain the point and whose AlphaGroups all block
// raycasts. The pointer then goes to the nearest object at or above it with
// an enabled PointerHandler; when there is none the hit object swallows the
// pointer (a full-screen blocker picture blocks everything below it).
//
// The global tap switch turns all dispatch off: while it is off no pointer
// events are delivered, queued input is dropped and presses in progress are
// cancelled. A forced lock keeps the switch where it was put.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Engine;
class GameObject;
class PointerHandler;

class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Delivers the pointer events queued since the last frame.
  void processFrame();

  // --- queueing (canvas coordinates; delivered by the next processFrame) ---
  void pointerDown(Vec2 canvas, int id = 0);
  void pointerMove(Vec2 canvas, int id = 0);
  void pointerUp(Vec2 canvas, int id = 0);
  void pointerCancel(int id = 0);
  // Cancels every pointer that is down (the window lost focus).
  void cancelAllPointers();

  // --- hit testing ---
  GameObject* hitTest(Vec2 canvas) const;
  // The nearest ancestor-or-self of `hit` with an enabled PointerHandler.
  GameObject* handlerFor(GameObject* hit) const;
  // The same for handlers that want drags.
  GameObject* dragHandlerFor(GameObject* hit) const;

  // --- the tap switch ---
  bool tapEnabled() const { return tapEnabled_; }
  // Ignored while the forced lock is set.
  void setTapEnabled(bool enabled);
  // Sets the lock to `forced` and the switch to `enabled`, whatever the lock.
  void setTapEnabledForced(bool forced, bool enabled);
  bool tapLocked() const { return tapLocked_; }

  // The selected object (keyboard focus in other toolkits). Selection has
  // no effect on pointer dispatch; the game records it.
  GameObject* selectedObject() const { return selected_.get(); }
  void setSelectedObject(GameObject* object);

  // Canvas units the pointer must move from where it went down before a
  // drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float units) { dragThreshold_ = units; }

  // Who took the last press: for tools that report what a tap met.
  struct PressRecord {
    Vec2 position;
    Ref<GameObject> hit;
    Ref<GameObject> handler;
    std::string hitPath;      // "" when nothing was hit
    std::string handlerPath;  // "" when nothing handled it
    bool ignored = false;     // taps were switched off
    bool valid = false;       // a press happened at all
  };
  const PressRecord& lastPress() const { return lastPress_; }

  // Presses of the primary pointer so far, delivered or not (taps off), and
  // where the last one went down: for effects that answer every touch.
  uint64_t primaryPressCount() const { return primaryPresses_; }
  Vec2 primaryPressPosition() const { return primaryPressAt_; }

  // Whether the pointer is down (its press delivered).
  bool isPressed(int id = 0) const { return pointers_.count(id) != 0; }
  size_t pressedCount() const { return pointers_.size(); }
  // Where the primary pointer is while it is down, or where it was last
  // released: for components that read a gesture frame by frame.
  Vec2 primaryPosition() const { return primaryAt_; }

 private:
  struct QueuedEvent {
    PointerPhase phase;
    Vec2 position;
    int id;
  };
  struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    Ref<GameObject> pressHit;
    Ref<GameObject> press;  // the handler that took the press
    Ref<GameObject> hover;  // the handler under the pointer
    Ref<GameObject> drag;   // where drags go
    bool dragging = false;
    bool eligibleForClick = true;
  };

  void dropInactiveTargets();
  void dispatch(const QueuedEvent& event);
  void handleDown(Vec2 position, int id);
  void handleMove(Vec2 position, int id);
  void handleUp(Vec2 position, int id);
  void handleCancel(int id);
  void updateHover(Pointer& pointer, GameObject* current, const PointerEvent& event);
  void noteIgnoredPress(Vec2 position);
  PointerEvent makeEvent(int id, const Pointer& pointer, PointerPhase phase, Vec2 delta, GameObject* currentHit) const;
  // Calls every enabled handler component of the object, if it is live
  // and active.
  template <class Call>
  void deliver(const Ref<GameObject>& target, Call&& call);

  Engine& engine_;
  std::vector<QueuedEvent> queue_;
  std::map<int, Pointer> pointers_;
  bool tapEnabled_ = true;
  bool tapLocked_ = false;
  float dragThreshold_ = 10.0f;
  PressRecord lastPress_;
  uint64_t primaryPresses_ = 0;
  Vec2 primaryPressAt_;
  Vec2 primaryAt_;
  Ref<GameObject> selected_;
};

}  // namespace engine
