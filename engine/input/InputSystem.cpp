/*
 * Turns queued pointer input into handler calls, once per frame. processFrame takes the queue and
 * passes each event on by its phase; every phase but a cancel hit-tests the point, and the record
 * kept per pointer id from press to release remembers which objects take the press, the hover and
 * the drag. All calls to components go through deliver. Targets are held as Refs and checked again
 * before each call, since one handler may hide or destroy the target of the next.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

template <class Predicate>
bool hasEnabledHandler(const GameObject& object, Predicate&& accept) {
  for (Component* c : object.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c); h && accept(*h)) return true;
  }
  return false;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}
InputSystem::~InputSystem() = default;

// --- queueing ---

void InputSystem::pointerDown(Vec2 canvas, int id) { queue_.push_back({PointerPhase::Began, canvas, id}); }
void InputSystem::pointerMove(Vec2 canvas, int id) { queue_.push_back({PointerPhase::Moved, canvas, id}); }
void InputSystem::pointerUp(Vec2 canvas, int id) { queue_.push_back({PointerPhase::Ended, canvas, id}); }
void InputSystem::pointerCancel(int id) { queue_.push_back({PointerPhase::Canceled, {}, id}); }

void InputSystem::cancelAllPointers() {
  // These only join the queue, so pointers_ does not change during the loop and the cancels follow
  // input queued earlier.
  for (const auto& [id, pointer] : pointers_) pointerCancel(id);
}

// --- the tap switch ---

void InputSystem::setTapEnabled(bool enabled) {
  if (tapLocked_) return;
  tapEnabled_ = enabled;
}

void InputSystem::setTapEnabledForced(bool forced, bool enabled) {
  tapLocked_ = forced;
  tapEnabled_ = enabled;
}

void InputSystem::setSelectedObject(GameObject* object) { selected_ = object; }

// --- frames ---

void InputSystem::dropInactiveTargets() {
  // A destroyed target already reads as empty, so only live but hidden ones need dropping. No up,
  // exit or end-drag call is made for them.
  auto inactive = [](const Ref<GameObject>& ref) { return ref && !ref->activeInHierarchy(); };
  for (auto& [id, p] : pointers_) {
    if (inactive(p.press)) p.press.reset();
    if (inactive(p.hover)) p.hover.reset();
    if (inactive(p.drag)) {
      p.drag.reset();
      p.dragging = false;
    }
  }
}

void InputSystem::processFrame() {
  // An object hidden since the last frame has lost its press for good,
  // even if it is shown again before the release.
  dropInactiveTargets();
  // Handlers may queue input while the loop below runs; taking the queue first leaves that input
  // for the next frame and the loop's vector unchanged.
  std::vector<QueuedEvent> events = std::move(queue_);
  queue_.clear();
  for (const QueuedEvent& event : events) {
    if (event.phase == PointerPhase::Began && event.id == 0) {
      ++primaryPresses_;
      primaryPressAt_ = event.position;
    }
    // A handler may switch taps off; what follows in the queue is dropped.
    if (!tapEnabled_) {
      if (event.phase == PointerPhase::Began) noteIgnoredPress(event.position);
      continue;
    }
    dispatch(event);
  }
  if (!tapEnabled_) {
    // handleCancel erases from pointers_, so the ids are copied first. Doing this after the loop
    // also covers a switch turned off by the last event.
    std::vector<int> ids;
    for (const auto& [id, pointer] : pointers_) ids.push_back(id);
    for (int id : ids) handleCancel(id);
  }
}

void InputSystem::dispatch(const QueuedEvent& event) {
  switch (event.phase) {
    case PointerPhase::Began: handleDown(event.position, event.id); break;
    case PointerPhase::Moved: handleMove(event.position, event.id); break;
    case PointerPhase::Ended: handleUp(event.position, event.id); break;
    case PointerPhase::Canceled: handleCancel(event.id); break;
  }
}

template <class Call>
void InputSystem::deliver(const Ref<GameObject>& target, Call&& call) {
  GameObject* object = target.get();
  if (!object || !object->activeInHierarchy()) return;
  for (Component* c : object->components()) {
    // Tested again for each component, because the one before may have disabled this one or hidden
    // the object.
    if (c->isDestroyed() || !c->enabled() || !object->activeInHierarchy()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(c)) guarded("pointer handler", [&] { call(*handler); });
  }
}

PointerEvent InputSystem::makeEvent(int id, const Pointer& pointer, PointerPhase phase, Vec2 delta,
                                    GameObject* currentHit) const {
  PointerEvent e;
  e.pointerId = id;
  e.phase = phase;
  e.position = pointer.position;
  e.delta = delta;
  e.pressPosition = pointer.pressPosition;
  // Reads null once the pressed object is destroyed, even while the pointer is still down.
  e.pressHit = pointer.pressHit.get();
  e.currentHit = currentHit;
  e.dragging = pointer.dragging;
  return e;
}

void InputSystem::updateHover(Pointer& pointer, GameObject* current, const PointerEvent& event) {
  if (pointer.hover == current) return;
  // The old target is copied because the next line overwrites it; the new one is stored before any
  // handler runs.
  Ref<GameObject> previous = pointer.hover;
  pointer.hover = current;
  deliver(previous, [&](PointerHandler& h) { h.onPointerExit(event); });
  deliver(pointer.hover, [&](PointerHandler& h) { h.onPointerEnter(event); });
}

void InputSystem::noteIgnoredPress(Vec2 position) {
  // A fresh record clears the hit, handler and paths of an earlier press.
  lastPress_ = PressRecord{};
  lastPress_.position = position;
  lastPress_.ignored = true;
  lastPress_.valid = true;
}

void InputSystem::handleDown(Vec2 position, int id) {
  if (pointers_.count(id)) handleCancel(id);  // a press whose release was lost
  // Looked up after the cancel above, whose handlers may have changed what lies under the point.
  GameObject* hit = hitTest(position);
  GameObject* handler = handlerFor(hit);

  lastPress_ = PressRecord{};
  lastPress_.position = position;
  lastPress_.hit = hit;
  lastPress_.handler = handler;
  // Paths are kept as text because the Refs read as empty once the object is destroyed.
  lastPress_.hitPath = hit ? hit->path() : std::string{};
  lastPress_.handlerPath = handler ? handler->path() : std::string{};
  lastPress_.valid = true;

  if (id == 0) primaryAt_ = position;
  Pointer& p = pointers_[id];
  p.position = position;
  p.pressPosition = position;
  p.pressHit = hit;
  p.press = handler;
  // The press handler itself or an object above it; when there is none, this press never starts a
  // drag.
  p.drag = dragHandlerFor(hit);
  PointerEvent event = makeEvent(id, p, PointerPhase::Began, {}, hit);
  updateHover(p, handler, event);
  Ref<GameObject> press = p.press;
  deliver(press, [&](PointerHandler& h) { h.onPointerDown(event); });
}

void InputSystem::handleMove(Vec2 position, int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;  // not pressed: nothing to deliver
  Pointer& p = it->second;
  Vec2 delta = position - p.position;
  p.position = position;
  if (id == 0) primaryAt_ = position;
  // An earlier event of this frame may have hidden the object after dropInactiveTargets ran.
  if (p.press && !p.press->activeInHierarchy()) p.press.reset();
  GameObject* hit = hitTest(position);
  PointerEvent event = makeEvent(id, p, PointerPhase::Moved, delta, hit);
  updateHover(p, handlerFor(hit), event);

  // Distance is measured straight from the press, not summed over moves: with the threshold at 10,
  // a press at (100, 100) and a move to (106, 108) give sqrt(36 + 64) = 10, which starts the drag.
  if (!p.dragging && p.drag && (position - p.pressPosition).length() >= dragThreshold_) {
    p.dragging = true;
    event.dragging = true;
    // When one object takes both, it keeps its press, and a release over it still clicks.
    if (!(p.press == p.drag)) {
      // The drag takes over from the pressed object: its press ends here.
      Ref<GameObject> press = p.press;
      p.press.reset();
      p.eligibleForClick = false;
      deliver(press, [&](PointerHandler& h) { h.onPointerUp(event); });
    }
    // The begin call reports the press position and no delta; the onDrag call just after it
    // carries the position and delta of this move.
    PointerEvent begin = event;
    begin.position = p.pressPosition;
    begin.delta = {};
    deliver(p.drag, [&](PointerHandler& h) { h.onBeginDrag(begin); });
  }
  if (p.dragging) {
    Ref<GameObject> drag = p.drag;
    deliver(drag, [&](PointerHandler& h) { h.onDrag(event); });
  }
}

void InputSystem::handleUp(Vec2 position, int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer p = it->second;
  // Erased before any call, so isPressed is already false inside the handlers; the copy keeps the
  // targets for them.
  pointers_.erase(it);
  Vec2 delta = position - p.position;
  p.position = position;
  if (id == 0) primaryAt_ = position;
  if (p.press && !p.press->activeInHierarchy()) p.press.reset();
  GameObject* hit = hitTest(position);
  GameObject* current = handlerFor(hit);
  PointerEvent event = makeEvent(id, p, PointerPhase::Ended, delta, hit);

  // Settled before onPointerUp runs, so that call cannot bring a click about; deliver still
  // withholds the click if the object was hidden by it.
  bool click = p.press && p.eligibleForClick && p.press == current;
  deliver(p.press, [&](PointerHandler& h) { h.onPointerUp(event); });
  if (click) deliver(p.press, [&](PointerHandler& h) { h.onPointerClick(event); });
  if (p.dragging) deliver(p.drag, [&](PointerHandler& h) { h.onEndDrag(event); });
  deliver(p.hover, [&](PointerHandler& h) { h.onPointerExit(event); });
}

void InputSystem::handleCancel(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer p = it->second;
  pointers_.erase(it);
  // A cancel brings no position of its own, so the event reports the last known one and no object
  // under it.
  PointerEvent event = makeEvent(id, p, PointerPhase::Canceled, {}, nullptr);
  deliver(p.press, [&](PointerHandler& h) { h.onPointerUp(event); });
  if (p.dragging) deliver(p.drag, [&](PointerHandler& h) { h.onEndDrag(event); });
  deliver(p.hover, [&](PointerHandler& h) { h.onPointerExit(event); });
}

// --- hit testing ---

GameObject* InputSystem::hitTest(Vec2 canvas) const {
  std::vector<DrawnGraphic> drawn = graphicsInDrawOrder(engine_);
  // Walks from the last drawn graphic down. One that is no target, or whose clip excludes the
  // point, lets the search go on below it.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (!it->graphic->raycastTarget() || !it->blocksRaycasts) continue;
    if (it->clip && !it->clip->contains(canvas)) continue;
    if (it->graphic->hitsPoint(canvas)) return &it->graphic->gameObject();
  }
  return nullptr;
}

GameObject* InputSystem::handlerFor(GameObject* hit) const {
  // A null hit skips the loop and gives null.
  for (GameObject* o = hit; o; o = o->parent()) {
    if (hasEnabledHandler(*o, [](const PointerHandler&) { return true; })) return o;
  }
  return nullptr;
}

GameObject* InputSystem::dragHandlerFor(GameObject* hit) const {
  for (GameObject* o = hit; o; o = o->parent()) {
    if (hasEnabledHandler(*o, [](const PointerHandler& h) { return h.wantsDrag(); })) return o;
  }
  return nullptr;
}

}  // namespace engine
