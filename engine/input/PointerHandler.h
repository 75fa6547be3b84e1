#pragma once
// What a component implements to receive the pointer. Mix it into a
// Component; the input system delivers a pointer to the nearest object at
// or above the hit Graphic that carries an enabled component implementing
// this (every such component of that object receives the call).
//
// Order for one press: enter, down, [exit, enter ...], up, click (only when
// released over the object that took the press), exit. Drags go to the
// nearest handler whose wantsDrag() is true; once the pointer moves past the
// drag threshold it gets beginDrag, drag..., endDrag. When that is another
// object than the one pressed, the press ends there (up, no click), as a
// scroll list takes over from a button inside it.
#include "engine/input/PointerEvent.h"

namespace engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  // Whether drags should come here rather than go on up the tree.
  virtual bool wantsDrag() const { return false; }
};

}  // namespace engine
