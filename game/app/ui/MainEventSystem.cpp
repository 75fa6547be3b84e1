/*
 * A static front to the running engine's input dispatcher, which is looked up again on each call;
 * without an engine the writes to it are skipped and TapEnabled reads false.
 */
#include "game/app/ui/MainEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace game {

engine::InputSystem* MainEventSystem::EvSystems() {
  engine::Engine* e = engine::Engine::current();
  return e ? &e->input() : nullptr;
}

bool MainEventSystem::TapEnabled() {
  engine::InputSystem* input = EvSystems();
  return input && input->tapEnabled();
}

void MainEventSystem::TapEnabled(bool enabled) {
  if (ForcedTyoe) return;
  if (engine::InputSystem* input = EvSystems()) input->setTapEnabled(enabled);
}

void MainEventSystem::TapEnabled_ForcedStop(bool forced, bool enabled) {
  // Kept even when no engine runs, so the lock already holds for later TapEnabled writes.
  ForcedTyoe = forced;
  if (engine::InputSystem* input = EvSystems()) input->setTapEnabledForced(forced, enabled);
}

void MainEventSystem::EventSystem_SetSelectedObject(engine::GameObject* object) {
  engine::InputSystem* input = EvSystems();
  if (!input) return;
  // Passes true even while the lock is set, and leaves the lock's own value unchanged.
  input->setTapEnabledForced(ForcedTyoe, true);
  input->setSelectedObject(object);
}

void MainEventSystem::ResetStatics() {
  ForcedTyoe = false;
  ResetInstance();
}

}  // namespace game
