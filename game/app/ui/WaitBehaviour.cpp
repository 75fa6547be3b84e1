/*
 * Timed actions are handed to the component's scheduler, while the tap switch goes to
 * MainEventSystem, so it is shared by all components.
 */
#include "game/app/ui/WaitBehaviour.h"

#include "game/app/ui/MainEventSystem.h"

namespace game {

engine::Scheduler::TimerId WaitBehaviour::Wait(double seconds, Action action) {
  return scheduler().wait(seconds, std::move(action));
}

void WaitBehaviour::WaitEndOfFrame(Action action) { scheduler().waitEndOfFrame(std::move(action)); }

void WaitBehaviour::WaitRoutine(engine::Routine routine, Action action) {
  scheduler().start(std::move(routine), std::move(action));
}

void WaitBehaviour::TapNG() { MainEventSystem::TapEnabled(false); }

void WaitBehaviour::TapOK() { MainEventSystem::TapEnabled(true); }

void WaitBehaviour::TapOK(float timer) {
  if (timer == 0) {
    TapOK();
    return;
  }
  // Only an exact 0 skips the scheduler. The lambda captures nothing, as the switch it sets is
  // static.
  Wait(timer, [] { MainEventSystem::TapEnabled(true); });
}

}  // namespace game
