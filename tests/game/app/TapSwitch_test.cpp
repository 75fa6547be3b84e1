/*
 * Tests a static tap switch with a lock over it, and the timed component actions that work the
 * same switch. Time passes only as the tests step the engine, so a delay is checked just before
 * and just after its end. Other cases cover actions that stop with their object and a routine with
 * a follow-up action.
 */
#include <gtest/gtest.h>

#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/WaitBehaviour.h"
#include "AppTestSupport.h"

using game::MainEventSystem;

namespace {

using TapSwitchTest = game::testing_support::AppTest;

struct Waiter : game::WaitBehaviour {};

TEST_F(TapSwitchTest, TheForcedLockIgnoresWritesUntilReleased) {
  // The first argument sets or releases the lock, and the second is the value the switch takes at
  // the same moment.
  MainEventSystem::TapEnabled_ForcedStop(true, false);
  EXPECT_TRUE(MainEventSystem::ForcedTyoe);
  EXPECT_FALSE(MainEventSystem::TapEnabled());
  MainEventSystem::TapEnabled(true);
  // The write is dropped while the lock holds.
  EXPECT_FALSE(MainEventSystem::TapEnabled());

  MainEventSystem::TapEnabled_ForcedStop(false, true);
  EXPECT_FALSE(MainEventSystem::ForcedTyoe);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
  MainEventSystem::TapEnabled(false);
  EXPECT_FALSE(MainEventSystem::TapEnabled());
}

TEST_F(TapSwitchTest, TheLockCanHoldTapsOnToo) {
  MainEventSystem::TapEnabled_ForcedStop(true, true);
  MainEventSystem::TapEnabled(false);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
}

TEST_F(TapSwitchTest, TapNGAndTimedTapOKGoThroughTheComponentsClock) {
  Waiter* w = engine_.createObject("W")->addComponent<Waiter>();
  w->TapNG();
  EXPECT_FALSE(MainEventSystem::TapEnabled());
  // A delay of 0 acts within the call, with no frame in between.
  w->TapOK(0);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
  w->TapNG();
  w->TapOK(0.5f);
  steps(0.4);
  EXPECT_FALSE(MainEventSystem::TapEnabled());
  // 0.4 s and 0.2 s make 0.6 s, past the delay of 0.5 s.
  steps(0.2);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
}

TEST_F(TapSwitchTest, TimedActionsStopWithTheirObject) {
  Waiter* w = engine_.createObject("W")->addComponent<Waiter>();
  int fired = 0;
  w->Wait(0.3f, [&] { ++fired; });
  // Adds 10 where the timer adds 1, so the sum tells which of the two ran.
  w->WaitEndOfFrame([&] { fired += 10; });
  engine_.step(game::testing_support::kFrame);
  EXPECT_EQ(fired, 10);
  w->gameObject().setActive(false);
  steps(0.5);
  // The timer was due at 0.3 s. Had it survived the deactivation, the sum would be 11.
  EXPECT_EQ(fired, 10);
}

// The counter is held by pointer across frames, so it must outlive the routine.
engine::Routine twoFrames(int* counter) {
  co_await engine::nextFrame();
  ++*counter;
  co_await engine::nextFrame();
  ++*counter;
}

TEST_F(TapSwitchTest, WaitRoutineRunsTheActionAfterTheRoutine) {
  Waiter* w = engine_.createObject("W")->addComponent<Waiter>();
  int counter = 0;
  bool done = false;
  // Becomes true only if both increments came first, so an action run too early would leave it
  // false.
  w->WaitRoutine(twoFrames(&counter), [&] { done = counter == 2; });
  steps(0.5);
  EXPECT_TRUE(done);
}

TEST_F(TapSwitchTest, SelectingAnObjectEnablesTheDispatcher) {
  engine::GameObject* o = engine_.createObject("Selected");
  // Switched off first, so that only the selection can account for the switch being on afterwards.
  MainEventSystem::TapEnabled(false);
  MainEventSystem::EventSystem_SetSelectedObject(o);
  EXPECT_TRUE(MainEventSystem::TapEnabled());
  EXPECT_EQ(engine_.input().selectedObject(), o);
}

}  // namespace
