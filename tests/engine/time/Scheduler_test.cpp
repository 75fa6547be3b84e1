/*
 * Steps an engine by fixed frames and counts which timers and coroutine routines have run by then.
 * Both are started through the scheduler of a component, and both end for good when that
 * component's object is deactivated. Callbacks write to locals of the test, which therefore have
 * to outlive the stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {

// At a tenth of a second per frame, a wait in seconds converts easily to frames: 0.2 is two of
// them.
constexpr double kFrame = 0.1;

struct Host : Component {};

// The member order matters: object is created by engine, and host is added to object.
struct Fixture {
  Engine engine;
  GameObject* object = engine.createObject("Host");
  Host* host = object->addComponent<Host>();
  double now() const { return engine.clock().time(); }
};

TEST(Scheduler, WaitFiresAfterItsGameTime) {
  Fixture f;
  double firedAt = -1;
  f.host->scheduler().wait(0.25, [&] { firedAt = f.now(); });
  // After two frames the time is 0.2, short of 0.25. The third frame reaches 0.3 and fires, so a
  // timer is late by up to a frame, never early.
  f.engine.stepFrames(2, kFrame);
  EXPECT_LT(firedAt, 0);
  f.engine.step(kFrame);
  EXPECT_NEAR(firedAt, 0.3, 1e-9);
}

TEST(Scheduler, ZeroWaitFiresOnTheNextFrameNotThisOne) {
  Fixture f;
  int fired = 0;
  f.host->scheduler().wait(0, [&] { ++fired; });
  EXPECT_EQ(fired, 0);
  f.engine.step(kFrame);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduler, TimeScaleSlowsGameTimersButNotRealtimeOnes) {
  Fixture f;
  f.engine.clock().setTimeScale(0.5);
  int game = 0, real = 0;
  f.host->scheduler().wait(0.2, [&] { ++game; });
  f.host->scheduler().waitRealtime(0.2, [&] { ++real; });
  // Two frames are 0.2 real seconds but only 0.1 game seconds at half scale. The game timer needs
  // four frames.
  f.engine.stepFrames(2, kFrame);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  f.engine.stepFrames(2, kFrame);
  EXPECT_EQ(game, 1);
}

TEST(Scheduler, TimersStopWhenDeactivatedOrDestroyed) {
  Fixture f;
  int fired = 0;
  f.host->scheduler().wait(0.1, [&] { ++fired; });
  f.object->setActive(false);
  f.engine.stepFrames(3, kFrame);
  // Deactivation drops the timer instead of pausing it: three more active frames would be enough
  // for a paused one to fire.
  f.object->setActive(true);
  f.engine.stepFrames(3, kFrame);
  EXPECT_EQ(fired, 0);

  f.host->scheduler().wait(0.1, [&] { ++fired; });
  f.object->destroy();
  f.engine.stepFrames(3, kFrame);
  EXPECT_EQ(fired, 0);
}

TEST(Scheduler, NamedInvokeCanBeCancelled) {
  Fixture f;
  int fired = 0;
  f.host->scheduler().invoke("blink", 0.2, [&] { ++fired; });
  EXPECT_TRUE(f.host->scheduler().isInvoking("blink"));
  f.host->scheduler().cancelInvoke("blink");
  f.engine.stepFrames(5, kFrame);
  EXPECT_EQ(fired, 0);
}

TEST(Scheduler, EndOfFrameRunsInTheSameFrame) {
  Fixture f;
  // The armed flag lets only the first update schedule a callback, so the second step must not
  // raise the count again.
  struct Probe : Component {
    int* fired;
    bool armed = true;
    void update() override {
      if (!armed) return;
      armed = false;
      scheduler().waitEndOfFrame([this] { ++*fired; });
    }
  };
  int fired = 0;
  f.object->addComponent<Probe>()->fired = &fired;
  f.engine.step(kFrame);
  f.engine.step(kFrame);
  EXPECT_EQ(fired, 1);
}

// The coroutine keeps references, not copies, so log and clock must live until it ends.
Routine sequence(std::vector<std::string>& log, const Clock& clock) {
  log.push_back("begin");
  co_await wait(0.2);
  // Adding 0.5 before the cast rounds to the nearest tenth: a time of 0.2 gives 2.5, which is cut
  // to 2.
  log.push_back("after wait " + std::to_string(static_cast<int>(clock.time() * 10 + 0.5)));
  co_await nextFrame();
  log.push_back("next frame");
  // The parent resumes only when this child routine has finished, so "end" comes after "child
  // done".
  co_await [](std::vector<std::string>& l) -> Routine {
    l.push_back("child");
    co_await wait(0.1);
    l.push_back("child done");
  }(log);
  log.push_back("end");
}

TEST(Routine, RunsStepsInOrderAndNestsChildren) {
  Fixture f;
  std::vector<std::string> log;
  bool then = false;
  f.host->scheduler().start(sequence(log, f.engine.clock()), [&] { then = true; });
  // start runs the routine up to its first wait at once, before any frame is stepped.
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  f.engine.stepFrames(10, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after wait 2", "next frame", "child", "child done", "end"}));
  EXPECT_TRUE(then);
  EXPECT_EQ(f.host->scheduler().runningRoutines(), 0u);
}

Routine selfStopping(int& steps, GameObject* object) {
  ++steps;
  co_await nextFrame();
  ++steps;
  object->setActive(false);  // stops this very routine
  ++steps;                   // still runs: the routine is only dropped at its next wait
  co_await nextFrame();
  ++steps;
}

TEST(Routine, StopsWithItsComponentEvenFromInsideItself) {
  Fixture f;
  int steps = 0;
  f.host->scheduler().start(selfStopping(steps, f.object));
  f.engine.stepFrames(5, kFrame);
  EXPECT_EQ(steps, 3);
  // Activating the object again does not revive the dropped routine, so steps stays at 3.
  f.object->setActive(true);
  f.engine.stepFrames(5, kFrame);
  EXPECT_EQ(steps, 3);
}

Routine waitUntilReady(const bool& ready, bool& done) {
  // The condition captures ready by reference, so each check sees its current value.
  co_await until([&ready] { return ready; });
  done = true;
}

TEST(Routine, UntilWaitsForItsCondition) {
  Fixture f;
  bool ready = false, done = false;
  f.host->scheduler().start(waitUntilReady(ready, done));
  f.engine.stepFrames(3, kFrame);
  EXPECT_FALSE(done);
  ready = true;
  f.engine.step(kFrame);
  EXPECT_TRUE(done);
}

}  // namespace
