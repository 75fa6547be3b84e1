/*
 * Controls tweens through the manager by id or by target and checks the number of tweens each call
 * reports as affected. Several tweens may share an id, and a call then acts on all that it applies
 * to. The slides are linear over 100 units, so with frames of 0.1 s a slide of 1 s moves 10 units
 * a frame and positions show how long it really ran.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

class ByIdTest : public ::testing::Test {
 protected:
  void steps(int n) { engine.stepFrames(n, kFrame); }
  Ref<Tween> slide(GameObject& o, const char* id, double duration = 1.0) {
    Ref<Tween> t = tweens.anchoredPosition(o, {100, 0}, duration);
    t->setEase(Ease::Linear).setId(id);
    return t;
  }

  // Has to come before the members that are made from it.
  Engine engine;
  TweenManager& tweens = engine.tweens();
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B");
  GameObject* c = engine.createObject("C");
};

// The two killed slides stay at 20, where two frames had brought them, while the third runs on to
// 50. A second kill finds nothing left under the id.
TEST_F(ByIdTest, KillStopsEveryTweenWithTheId) {
  slide(*a, "shared");
  slide(*b, "shared");
  slide(*c, "own");
  steps(2);
  EXPECT_EQ(tweens.killById("shared"), 2);
  steps(3);
  EXPECT_NEAR(a->anchoredPosition().x, 20, 1e-3);
  EXPECT_NEAR(b->anchoredPosition().x, 20, 1e-3);
  EXPECT_NEAR(c->anchoredPosition().x, 50, 1e-3);
  EXPECT_EQ(tweens.killById("shared"), 0);
  EXPECT_EQ(tweens.count(), 1u);
}

TEST_F(ByIdTest, PauseAndPlay) {
  Ref<Tween> t = slide(*a, "p");
  steps(2);
  EXPECT_EQ(tweens.pauseById("p"), 1);
  EXPECT_EQ(tweens.pauseById("p"), 0) << "only playing ones are paused";
  EXPECT_FALSE(tweens.isTweening(*a));
  steps(5);
  EXPECT_NEAR(a->anchoredPosition().x, 20, 1e-3);
  EXPECT_EQ(tweens.playById("p"), 1);
  steps(3);
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);
}

// Auto-kill is off because a killed tween could not be restarted after it has finished. The first
// run is cut short by the restart, so it doesn't count as a completion. A full run takes 0.5 s of
// delay and 1 s of motion, 15 frames.
TEST_F(ByIdTest, RestartRewindsToTheStartDelayIncluded) {
  int completions = 0;
  Ref<Tween> t = slide(*a, "r");
  t->setDelay(0.5).setAutoKill(false).onComplete([&] { ++completions; });
  steps(10);  // 0.5 s of delay, 0.5 s of motion
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);
  EXPECT_EQ(tweens.restartById("r"), 1);
  EXPECT_EQ(a->anchoredPosition().x, 0.0f) << "back at the start at once";
  steps(5);
  EXPECT_EQ(a->anchoredPosition().x, 0.0f) << "the delay is waited again";
  steps(10);
  EXPECT_EQ(a->anchoredPosition().x, 100.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t->isComplete());

  // A kept tween restarts after it has finished, and a paused one too.
  tweens.restartById("r");
  steps(10);
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);
  tweens.pauseById("r");
  tweens.restartById("r");
  EXPECT_TRUE(t->isPlaying());
  steps(15);
  EXPECT_EQ(completions, 2);
}

TEST_F(ByIdTest, CompleteJumpsToTheEnd) {
  int completions = 0;
  slide(*a, "c", 2.0)->onComplete([&] { ++completions; });
  Ref<Tween> endless = slide(*b, "c");
  endless->setLoops(-1, LoopType::Yoyo);
  // At 1.3 s the yoyo is in its second pass, which runs from 100 to 0, so completing it gives 0
  // and not 100.
  steps(13);  // b is on its way back
  EXPECT_EQ(tweens.completeById("c"), 2);
  EXPECT_EQ(a->anchoredPosition().x, 100.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(b->anchoredPosition().x, 0.0f) << "an endless tween ends its current pass";
  EXPECT_EQ(tweens.count(), 0u);
}

// Killing by target goes by the object and ignores ids: it also ends the scale tween, which has
// none.
TEST_F(ByIdTest, KillByTarget) {
  slide(*a, "x");
  tweens.scale(*a, 2.0f, 1.0);
  slide(*b, "y");
  EXPECT_EQ(tweens.killTarget(*a), 2);
  EXPECT_FALSE(tweens.isTweening(*a));
  EXPECT_TRUE(tweens.isTweening(*b));
  tweens.killAll();
  EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace
