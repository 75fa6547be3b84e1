/*
 * Makes single tweens through the manager, steps the engine in frames of 0.1 s and compares the
 * object's values with ones worked out by hand. A tween reads its start value once its delay is
 * over, then applies a value each frame, and at the end applies the exact end value, runs its
 * completion action and is killed unless told otherwise. References to a killed tween become
 * empty, which the tests use to see whether it is gone. Completion actions may kill, restart or
 * create tweens while the manager is still advancing them.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void steps(int n) { engine.stepFrames(n, kFrame); }
  float x() const { return box->anchoredPosition().x; }

  // The reference and the box depend on the engine, so the order of these members matters.
  Engine engine;
  TweenManager& tweens = engine.tweens();
  GameObject* box = engine.createObject("Box");
};

// The position is recorded inside the action to show that the end value is already applied when it
// runs. The start value of -1 can't be mistaken for a real result. Five further frames show that
// the action isn't run again.
TEST_F(TweenTest, CompletionRunsOnceAtTheEndWithTheEndValueApplied) {
  int completions = 0;
  float xAtCompletion = -1;
  Ref<Tween> t = tweens.anchoredPosition(*box, {100, 0}, 1.0);
  t->setEase(Ease::Linear).onComplete([&] {
    ++completions;
    xAtCompletion = x();
  });
  steps(9);
  EXPECT_NEAR(x(), 90, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens.isTweening(*box));
  steps(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(xAtCompletion, 100.0f);
  EXPECT_FALSE(t) << "auto-killed after completing";
  steps(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.count(), 0u);
}

// Half way through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 75 where a linear tween would be
// at 50.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tweens.anchoredPosition(*box, {100, 0}, 1.0);
  steps(5);
  EXPECT_NEAR(x(), 75, 1e-3);
}

// Even with no duration the value isn't set by the call that makes the tween, but by the next
// update.
TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstUpdate) {
  int completions = 0;
  Ref<Tween> t = tweens.anchoredPosition(*box, {40, 0}, 0);
  t->onComplete([&] { ++completions; });
  EXPECT_EQ(x(), 0.0f) << "nothing happens before the first update";
  steps(1);
  EXPECT_EQ(x(), 40.0f);
  EXPECT_EQ(completions, 1);

  // With a delay it jumps when the delay is over.
  tweens.anchoredPosition(*box, {80, 0}, 0)->setDelay(0.3);
  steps(2);
  EXPECT_EQ(x(), 40.0f);
  steps(1);
  EXPECT_EQ(x(), 80.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndOnStart) {
  int starts = 0;
  box->setAnchoredPosition({10, 0});
  Ref<Tween> t = tweens.anchoredPosition(*box, {110, 0}, 1.0);
  t->setEase(Ease::Linear).setDelay(0.5).onStart([&] { ++starts; });
  steps(4);
  EXPECT_EQ(starts, 0);
  // The start value is read when the delay ends, not when the tween is made.
  box->setAnchoredPosition({0, 0});
  // The ten frames make 0.5 s of delay and 0.5 s of motion. Half way from 0 to 110 is 55; from the
  // old position of 10 it would be 60. The elapsed time leaves the delay out.
  steps(6);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(x(), 55, 1e-3);
  EXPECT_NEAR(t->elapsed(), 0.5, 1e-6);
}

// One setting of the loops, the number of frames to run, and the x and completion state expected
// after them.
struct LoopCase {
  LoopType type;
  int loops;
  int frames;
  float expected;
  bool complete;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayTheirPassesInTurn) {
  const LoopCase& c = GetParam();
  Ref<Tween> t = tweens.anchoredPosition(*box, {100, 0}, 1.0);
  // Auto-kill is off so that a finished tween can still be asked whether it is complete.
  t->setEase(Ease::Linear).setLoops(c.loops, c.type).setAutoKill(false);
  steps(c.frames);
  EXPECT_NEAR(x(), c.expected, 1e-3);
  EXPECT_EQ(t->isComplete(), c.complete);
}

// In the endless case 1003 frames are 100.3 s. After 100 full passes, an even number, the tween
// goes forwards again and is 0.3 into the pass, at 30. Cases that run past their end keep the last
// value.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Yoyo, 3, 15, 50, false},     // second pass, going back
                      LoopCase{LoopType::Yoyo, 3, 20, 0, false},      // back at the start
                      LoopCase{LoopType::Yoyo, 3, 25, 50, false},     // third pass, forwards again
                      LoopCase{LoopType::Yoyo, 3, 30, 100, true},     // ends at the end
                      LoopCase{LoopType::Yoyo, 2, 25, 0, true},       // an even count ends at the start
                      LoopCase{LoopType::Restart, 2, 15, 50, false},  // starts over
                      LoopCase{LoopType::Restart, 2, 22, 100, true},
                      LoopCase{LoopType::Yoyo, -1, 1003, 30, false}));  // endless

// InQuad at 0.3 gives 0.09, so x is 9 on the way out. After 17 frames 0.3 s of the way back
// remain, and x must be 9 again. An ease started afresh for the return would give 100 - 49 = 51.
TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
  tweens.anchoredPosition(*box, {100, 0}, 1.0)->setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
  steps(3);
  float forward = x();
  steps(14);  // 0.3 s before the end of the way back
  EXPECT_NEAR(x(), forward, 1e-3);
}

// The time scale of 0 stops the ordinary tween, while the unscaled one follows real frame time and
// finishes after ten frames.
TEST_F(TweenTest, UnscaledTweenRunsWhileGameTimeStands) {
  engine.clock().setTimeScale(0);
  GameObject* other = engine.createObject("Other");
  tweens.anchoredPosition(*box, {100, 0}, 1.0)->setEase(Ease::Linear).setUnscaled();
  tweens.anchoredPosition(*other, {100, 0}, 1.0)->setEase(Ease::Linear);
  steps(5);
  EXPECT_NEAR(x(), 50, 1e-3);
  EXPECT_EQ(other->anchoredPosition().x, 0.0f);
  steps(5);
  EXPECT_EQ(x(), 100.0f);
  EXPECT_EQ(other->anchoredPosition().x, 0.0f);
  EXPECT_TRUE(tweens.isTweening(*other)) << "a tween standing still in stopped time still runs";
}

// The update counter must not rise once the box is marked as destroyed, even though the object
// still exists during that frame. The paused tween is there because it isn't advanced and must be
// cleaned up all the same.
TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
  int completions = 0;
  int updates = 0;
  Ref<Tween> t = tweens.anchoredPosition(*box, {100, 0}, 1.0);
  t->onComplete([&] { ++completions; }).onUpdate([&] { ++updates; });
  Ref<Tween> paused = tweens.scale(*box, 2.0f, 1.0);
  paused->pause();
  steps(3);
  box->destroy();
  int updatesBefore = updates;
  steps(1);  // the object is freed at the end of this frame
  EXPECT_FALSE(t);
  EXPECT_FALSE(paused) << "a paused tween ends with its object too";
  EXPECT_EQ(updates, updatesBefore);
  steps(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

// The object is already gone when the next frame starts, so the manager has to find this out
// without reading from it.
TEST_F(TweenTest, TargetFreedOutsideAFrameIsNeverTouched) {
  Ref<Tween> t = tweens.scale(*box, 2.0f, 1.0);
  steps(2);
  box->destroy();
  engine.flushDestroyed();  // freed at once, between frames
  steps(2);
  EXPECT_FALSE(t);
}

// The delay of 0.2 s and the 1 s of motion end with the twelfth frame. After that the tween no
// longer counts.
TEST_F(TweenTest, IsTweeningMeansAPlayingTweenAimedAtTheObject) {
  GameObject* other = engine.createObject("Other");
  EXPECT_FALSE(tweens.isTweening(*box));
  Ref<Tween> t = tweens.scale(*box, 2.0f, 1.0);
  t->setDelay(0.2);
  EXPECT_TRUE(tweens.isTweening(*box)) << "waiting out its delay counts";
  EXPECT_FALSE(tweens.isTweening(*other));
  t->pause();
  EXPECT_FALSE(tweens.isTweening(*box));
  t->play();
  steps(12);
  EXPECT_FALSE(tweens.isTweening(*box));
}

// One action kills another tween, makes a new one and kills its own, all while the manager is
// going through its tweens.
TEST_F(TweenTest, CompletionActionMayKillAnotherAndStartANewOne) {
  GameObject* b = engine.createObject("B");
  GameObject* c = engine.createObject("C");
  Ref<Tween> second = tweens.anchoredPosition(*b, {100, 0}, 2.0);
  second->setEase(Ease::Linear).setId("second");
  Ref<Tween> third;
  Ref<Tween> first = tweens.anchoredPosition(*box, {100, 0}, 0.5);
  first->onComplete([&] {
    EXPECT_EQ(tweens.killById("second"), 1);
    third = tweens.anchoredPosition(*c, {100, 0}, 0.3);
    third->setEase(Ease::Linear);
    first->kill();  // itself, while completing
  });
  steps(5);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  ASSERT_TRUE(third);
  float bStopped = b->anchoredPosition().x;
  // Five frames of a tween of 2 s cover a quarter of 100.
  EXPECT_NEAR(bStopped, 25, 1e-3);
  EXPECT_EQ(c->anchoredPosition().x, 0.0f) << "made during the advance: first moves next frame";
  // The new tween lasts 0.3 s and missed the frame it was made in, so it needs three more.
  steps(3);
  EXPECT_EQ(b->anchoredPosition().x, bStopped);
  EXPECT_EQ(c->anchoredPosition().x, 100.0f);
}

// The restart takes precedence over the automatic kill that would follow the action. The second
// run completes without a restart and is then killed as usual.
TEST_F(TweenTest, CompletionActionMayRestartItsOwnTween) {
  int completions = 0;
  Ref<Tween> t = tweens.anchoredPosition(*box, {100, 0}, 0.5);
  t->onComplete([&] {
    if (++completions == 1) t->restart();
  });
  steps(5);
  EXPECT_TRUE(t) << "restarted instead of auto-killed";
  EXPECT_TRUE(t->isPlaying());
  steps(5);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(t);
}

// Killing with true jumps to the end value and runs the action; a plain kill does neither, so the
// count stays at 1.
TEST_F(TweenTest, KillWithCompleteAppliesTheEndAndRunsTheAction) {
  int completions = 0;
  Ref<Tween> t = tweens.anchoredPosition(*box, {100, 0}, 1.0);
  t->onComplete([&] { ++completions; });
  steps(2);
  t->kill(true);
  EXPECT_EQ(x(), 100.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t);

  Ref<Tween> quiet = tweens.anchoredPosition(*box, {0, 0}, 1.0);
  quiet->onComplete([&] { ++completions; });
  steps(2);
  quiet->kill();
  EXPECT_EQ(completions, 1);
}

// A relative value is added to the start, so a scale of 1 grows by 1 to 2. In the second part the
// group starts at 1, so the 0 seen after one frame can come from setFrom alone. At 1 s the delay
// is over and half of the fade is done.
TEST_F(TweenTest, RelativeAndFromValues) {
  box->setLocalScale({1, 1, 1});
  tweens.scale(*box, 1.0f, 1.0)->setRelative().setEase(Ease::Linear);
  steps(10);
  EXPECT_EQ(box->localScale(), (Vec3{2, 2, 2}));

  auto* group = box->addComponent<Group>();
  tweens.alpha(*box, 1, 1.0)->setFrom(0.0f).setDelay(0.5).setEase(Ease::Linear);
  steps(1);
  EXPECT_EQ(group->value, 0.0f) << "'from' applies when the tween begins, before its delay";
  steps(9);
  EXPECT_NEAR(group->value, 0.5f, 1e-4);
}

TEST_F(TweenTest, AlphaPrefersAnAlphaGroupOverAColour) {
  auto* tint = box->addComponent<Tint>();
  tweens.alpha(*box, 0, 0.5);
  steps(5);
  EXPECT_EQ(tint->value.a, 0.0f) << "colour alpha without a group";
  EXPECT_EQ(tint->value.r, 1.0f);

  auto* group = box->addComponent<Group>();
  // Set back to 1 so that a change would show. With a group present, the tween must leave the
  // colour's alpha alone.
  tint->value.a = 1;
  tweens.alpha(*box, 0.25f, 0.5);
  steps(5);
  EXPECT_EQ(group->value, 0.25f);
  EXPECT_EQ(tint->value.a, 1.0f);
}

TEST_F(TweenTest, ColourFillAndFloatTweens) {
  auto* tint = box->addComponent<Tint>();
  auto* gauge = box->addComponent<Gauge>();
  // The two functions below refer to this local variable, so it must live as long as the tween
  // that calls them.
  float volume = 1;
  tweens.color(*box, Color{1, 0, 0, 0.5f}, 1.0)->setEase(Ease::Linear);
  tweens.fill(*box, 1, 1.0)->setEase(Ease::Linear);
  tweens.to([&] { return volume; }, [&](float v) { volume = v; }, 0, 1.0)->setEase(Ease::Linear);
  // Green goes from 1 to 0 and is at 0.5, while alpha goes from 1 to 0.5 and is at 0.75.
  steps(5);
  EXPECT_NEAR(tint->value.g, 0.5f, 1e-4);
  EXPECT_NEAR(tint->value.a, 0.75f, 1e-4);
  EXPECT_NEAR(gauge->value, 0.5f, 1e-4);
  EXPECT_NEAR(volume, 0.5f, 1e-4);
  steps(5);
  EXPECT_EQ(tint->value, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(gauge->value, 1.0f);
  EXPECT_EQ(volume, 0.0f);
}

// The complaint is logged when the tween is made, before any frame. The tween still runs its 0.2 s
// and calls its action, so whatever waits for the completion isn't left hanging.
TEST_F(TweenTest, LookTweenWithoutItsComponentLogsAndStillCompletes) {
  Log::setQuiet(true);
  size_t mark = Log::historyMark();
  int completions = 0;
  tweens.color(*box, Color::black(), 0.2)->onComplete([&] { ++completions; });
  EXPECT_TRUE(Log::containsSince(mark, "/Box: the object has no colour"));
  steps(2);
  EXPECT_EQ(completions, 1);
  Log::setQuiet(false);
}

// The first tween aims in canvas space and the child hangs from the box at (740, 360), so its
// local position becomes 700 - 740 = -40 and 400 - 360 = 40. The later two tweens run on the box
// together, since they change different values.
TEST_F(TweenTest, PositionsInTheirOwnSpaces) {
  GameObject* child = engine.createObject("Child", box);
  box->setAnchoredPosition({100, 0});  // the box's pivot is at canvas (740, 360)
  tweens.position(*child, {700, 400, 0}, 0.5);
  steps(5);
  EXPECT_NEAR(child->position().x, 700, 1e-3);
  EXPECT_NEAR(child->localPosition().x, -40, 1e-3);
  EXPECT_NEAR(child->localPosition().y, 40, 1e-3);

  tweens.localPosition(*box, {0, 50, 0}, 0.5);
  tweens.rotation(*box, {0, 0, 90}, 0.5);
  steps(5);
  EXPECT_NEAR(box->localPosition().y, 50, 1e-3);
  EXPECT_EQ(box->localRotation(), (Vec3{0, 0, 90}));
}

}  // namespace
