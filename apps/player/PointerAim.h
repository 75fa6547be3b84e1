#pragma once
// Where a finger lands on an object, through the normal hit testing: a tap
// a player could not make (an overlay in the way, the object hidden or off
// screen, a button that is not interactable) gives what blocked it instead
// of a point. Walkthrough commands decide on the structured result and print
// its sentence; the desktop player's keys press only where an aim reaches.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}

namespace player {

class Walkthrough;

// Why a tap at the aim's point would not reach its target.
enum class AimBlock {
  None,             // the tap reaches the target
  NoTarget,         // there is nothing to aim at (`missing` says what)
  Inactive,         // the target is not active
  OffCanvas,        // the target's centre lies off the canvas
  TapsOff,          // the tap switch is off
  NothingHit,       // nothing takes the pointer at the point
  Covered,          // another object takes the pointer (`blocker`)
  NotInteractable,  // the target's button does not take taps (`blocker`)
};

struct Aim {
  engine::Vec2 point;
  AimBlock block = AimBlock::None;
  // The object aimed at ("" for NoTarget).
  std::string targetPath;
  // NoTarget: what was looked for and not found, as a sentence.
  std::string missing;
  // Covered: the object hit and, when another object handles its pointer,
  // that handler. NotInteractable: the refusing button's object.
  engine::Ref<engine::GameObject> blocker;
  engine::Ref<engine::GameObject> blockerHandler;
  std::string blockerPath;
  std::string blockerHandlerPath;

  bool reaches() const { return block == AimBlock::None; }
  // The sentence for a walkthrough's output; "" when the tap reaches.
  std::string problem() const;
  static Aim notFound(std::string what);
};

// "(x, y)" with one decimal, for messages.
std::string pointText(engine::Vec2 p);
// The centre of the object's rectangle in canvas space.
engine::Vec2 centreOf(const engine::GameObject& object);
Aim aimAt(engine::Engine& engine, engine::GameObject& target);
Aim aimAt(Walkthrough& w, engine::GameObject& target);
// True when `object` is `root` or lies inside it.
bool isSelfOrInside(const engine::GameObject* object, const engine::GameObject* root);
// Presses and lets go at the point, with a frame after each, as a tap.
void tapAt(Walkthrough& w, engine::Vec2 point);

}  // namespace player
