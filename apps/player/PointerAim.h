#pragma once
// Where a walkthrough's finger lands on an object, through the normal hit
// testing: a tap a player could not make (an overlay in the way, the object
// hidden or off screen, a button that is not interactable) gives the reason
// instead of a point.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace player {

class Walkthrough;

struct Aim {
  engine::Vec2 point;
  // "" when a tap at `point` reaches the object.
  std::string problem;
};

// "(x, y)" with one decimal, for messages.
std::string pointText(engine::Vec2 p);
// The centre of the object's rectangle in canvas space.
engine::Vec2 centreOf(const engine::GameObject& object);
Aim aimAt(Walkthrough& w, engine::GameObject& target);
// Presses and lets go at the point, with a frame after each, as a tap.
void tapAt(Walkthrough& w, engine::Vec2 point);

}  // namespace player
