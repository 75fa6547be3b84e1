#pragma once
// The switch that turns all tap input on and off, over the engine's input
// dispatcher. `ForcedTyoe` locks it: while set, TapEnabled writes are
// ignored; only TapEnabled_ForcedStop changes the switch.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/SingletonMB.h"

namespace engine {
class GameObject;
class InputSystem;
}  // namespace engine

namespace game {

class MainEventSystem : public SingletonMB<MainEventSystem> {
 public:
  static constexpr std::string_view kTypeName = "MainEventSystem";

  static inline bool ForcedTyoe = false;

  // The interface event dispatcher of the running engine (nullptr without
  // one).
  static engine::InputSystem* EvSystems();

  static bool TapEnabled();
  static void TapEnabled(bool enabled);
  static void TapEnabled_ForcedStop(bool forced, bool enabled);
  // Enables the dispatcher and makes `object` the selected one.
  static void EventSystem_SetSelectedObject(engine::GameObject* object);

  // Clears the lock and the registration (tests start each case afresh).
  static void ResetStatics();
};

}  // namespace game
