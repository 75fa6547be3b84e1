#pragma once
// The object tree as text, for the walkthrough's `dump` command: one line
// per object, indented by depth, with its name, its own active flag and the
// components attached to it.
//
//   scene Init
//     Canvas (on) [Canvas]
//       Title (on) [Label]
//       Popup (off) [Image, AlphaGroup]
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace player {

// The object and its descendants, indented from `depth`.
std::string dumpObject(engine::GameObject& object, int depth = 0);
// Every loaded scene, the persistent one last.
std::string dumpScenes(engine::Engine& engine);

}  // namespace player
