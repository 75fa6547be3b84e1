#pragma once
// A pointer (a touch, or the mouse's left button) as the input system
// delivers it to handlers.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class PointerPhase { Began, Moved, Ended, Canceled };

struct PointerEvent {
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Began;
  Vec2 position;       // canvas space
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 pressPosition;  // where the pointer went down
  // The object hit where the pointer went down and the one under it now
  // (valid during the call only; either may be null).
  GameObject* pressHit = nullptr;
  GameObject* currentHit = nullptr;
  bool dragging = false;
};

}  // namespace engine
