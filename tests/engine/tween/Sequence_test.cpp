/*
 * Builds sequences from tweens, empty intervals and callbacks, steps the engine in frames of 0.1 s
 * and checks values and callback order at chosen times. A tween is first made by the manager and
 * then handed to a sequence, which from then on decides when it runs. Its start value is read when
 * the sequence reaches it, so tweens on one object can follow each other. Callbacks write into a
 * shared list of texts, which shows their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void steps(int n) { engine.stepFrames(n, kFrame); }
  // Hands back the tween it was given, so that it can be wrapped around a factory call inside
  // append, join or insert. Linear values are easy to work out for any frame.
  Ref<Tween> linear(Ref<Tween> t) {
    t->setEase(Ease::Linear);
    return t;
  }

  // Declared ahead of the members that are initialised from it.
  Engine engine;
  TweenManager& tweens = engine.tweens();
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B");
  std::vector<std::string> calls;
};

// Append places an item at the current end, join starts it together with the last appended one,
// and insert takes an absolute time. The inserted fade ends last, at 2 + 1 = 3 s, and so sets the
// duration.
TEST_F(SequenceTest, PlacesItemsByAppendJoinInsertAndCallbacks) {
  auto* group = b->addComponent<Group>();
  Ref<Sequence> seq = tweens.sequence();
  int completions = 0;
  seq->append(linear(tweens.anchoredPosition(*a, {100, 0}, 1.0)))        // 0 .. 1
      .join(linear(tweens.scale(*a, 2.0f, 0.5)))                         // 0 .. 0.5
      .appendInterval(0.5)                                               // 1 .. 1.5 empty
      .appendCallback([&] { calls.push_back("at 1.5"); })                // 1.5
      .insert(2.0, linear(tweens.alpha(*b, 0, 1.0)))                     // 2 .. 3
      .insertCallback(0.25, [&] { calls.push_back("at 0.25"); });
  seq->onComplete([&] { ++completions; });
  EXPECT_DOUBLE_EQ(seq->duration(), 3.0);
  EXPECT_EQ(tweens.count(), 1u) << "the nested tweens belong to the sequence";

  // At 0.3 s the callback at 0.25 has been passed although no frame falls on it. The move is at
  // 30, and the scale is 0.3 / 0.5 = 60% of the way from 1 to 2.
  steps(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"at 0.25"}));
  EXPECT_NEAR(a->anchoredPosition().x, 30, 1e-3);
  EXPECT_NEAR(a->localScale().x, 1.6f, 1e-4);
  steps(7);
  EXPECT_EQ(a->anchoredPosition().x, 100.0f);
  EXPECT_EQ(a->localScale().x, 2.0f);
  steps(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"at 0.25", "at 1.5"}));
  EXPECT_EQ(group->value, 1.0f) << "not reached yet";
  steps(10);
  EXPECT_NEAR(group->value, 0.5f, 1e-4);
  steps(5);
  EXPECT_EQ(group->value, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(calls.size(), 2u);
  // A finished sequence is killed by default, which empties the reference.
  EXPECT_FALSE(seq);
}

// The interval moves the tween to 0.5 .. 1.5, so at 1 s it is half way. If the sequence eased as a
// whole with OutQuad, x would already be about 83 there.
TEST_F(SequenceTest, RunsLinearlyAsAWholeAndPrependShiftsEverything) {
  Ref<Sequence> seq = tweens.sequence();
  seq->append(linear(tweens.anchoredPosition(*a, {100, 0}, 1.0))).prependInterval(0.5);
  EXPECT_DOUBLE_EQ(seq->duration(), 1.5);
  steps(5);
  EXPECT_EQ(a->anchoredPosition().x, 0.0f);
  steps(5);
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);
}

// At 1.5 s the second tween is half way from 100 to 200. Had it taken its start of 0 when it was
// made, x would be 100.
TEST_F(SequenceTest, TweensInARowFollowOnFromEachOther) {
  Ref<Sequence> seq = tweens.sequence();
  seq->append(linear(tweens.anchoredPosition(*a, {100, 0}, 1.0)))
      .append(linear(tweens.anchoredPosition(*a, {200, 0}, 1.0)));
  steps(15);
  EXPECT_NEAR(a->anchoredPosition().x, 150, 1e-3) << "the second read its start when reached";
}

// Once appended, the tween follows its sequence: pausing by id passes it over, and whether it
// counts as tweening depends on the sequence playing.
TEST_F(SequenceTest, NestedTweensRunOnlyWithTheirSequence) {
  Ref<Tween> move = linear(tweens.anchoredPosition(*a, {100, 0}, 1.0));
  move->setId("move");
  Ref<Sequence> seq = tweens.sequence();
  seq->append(move);
  seq->pause();
  EXPECT_TRUE(move->isNested());
  EXPECT_EQ(tweens.pauseById("move"), 0) << "nested tweens are not controlled by id";
  steps(5);
  EXPECT_EQ(a->anchoredPosition().x, 0.0f);
  EXPECT_FALSE(tweens.isTweening(*a)) << "its sequence is paused";
  seq->play();
  EXPECT_TRUE(tweens.isTweening(*a));
  steps(5);
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);

  Log::setQuiet(true);
  // The mark limits the search to lines logged from here on. A tween can't belong to two
  // sequences, so the second append is refused and adds no item.
  size_t mark = Log::historyMark();
  Ref<Sequence> other = tweens.sequence();
  other->append(move);
  EXPECT_EQ(other->itemCount(), 0u);
  EXPECT_TRUE(Log::containsSince(mark, "tween \"move\" is already in a sequence"));
  Log::setQuiet(false);
}

// At 1 s the first pass ends and the second begins, so "end" and the second "start" come in the
// same frame. At 1.5 s x is back at 50, and the final "end" comes at exactly 2 s.
TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRestoreStartValues) {
  Ref<Sequence> seq = tweens.sequence();
  seq->appendCallback([&] { calls.push_back("start"); })
      .append(linear(tweens.anchoredPosition(*a, {100, 0}, 1.0)))
      .appendCallback([&] { calls.push_back("end"); });
  seq->setLoops(2);
  steps(5);
  steps(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start"}));
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3) << "the second loop starts again from 0";
  steps(5);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(a->anchoredPosition().x, 100.0f);
}

// A pass lasts 2 s, so 2.5 s is position 1.5 on the way back and 3.5 s is position 0.5. The
// callback at 1 s is passed twice but runs on the way forward alone.
TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithoutCallbacks) {
  Ref<Sequence> seq = tweens.sequence();
  seq->append(linear(tweens.anchoredPosition(*a, {100, 0}, 1.0)))
      .appendCallback([&] { calls.push_back("end"); })
      .append(linear(tweens.anchoredPosition(*b, {100, 0}, 1.0)));
  seq->setLoops(2, LoopType::Yoyo);
  steps(25);  // forwards to 2, back to 1.5
  EXPECT_NEAR(b->anchoredPosition().x, 50, 1e-3);
  EXPECT_EQ(a->anchoredPosition().x, 100.0f);
  steps(10);  // back to 0.5
  EXPECT_EQ(b->anchoredPosition().x, 0.0f);
  EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-3);
  steps(10);
  EXPECT_EQ(a->anchoredPosition().x, 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

// The last three callbacks share the time 0.5 s. On the first pass the restart cuts off the ones
// behind it, so "kill" isn't recorded yet. On the second pass restarts is 2, no restart follows,
// and the kill in turn keeps "never" from running.
TEST_F(SequenceTest, CallbackMayKillOrRestartItsSequence) {
  Ref<Sequence> seq = tweens.sequence();
  int restarts = 0;
  seq->appendCallback([&] { calls.push_back("first"); })
      .append(linear(tweens.anchoredPosition(*a, {100, 0}, 0.5)))
      .appendCallback([&] {
        calls.push_back("restart");
        if (++restarts < 2) seq->restart();
      })
      .appendCallback([&] {
        calls.push_back("kill");
        seq->kill();
      })
      .appendCallback([&] { calls.push_back("never"); });
  steps(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "restart", "first", "restart", "kill"}));
  EXPECT_FALSE(seq);
}

// The first target dies at 0.2 s, in the middle of its tween. The sequence carries on, moves the
// second object by 1 s and still completes once.
TEST_F(SequenceTest, NestedTweenWhoseTargetDiesIsSkipped) {
  Ref<Sequence> seq = tweens.sequence();
  int completions = 0;
  seq->append(tweens.anchoredPosition(*a, {100, 0}, 0.5))
      .append(linear(tweens.anchoredPosition(*b, {100, 0}, 0.5)));
  seq->onComplete([&] { ++completions; });
  steps(2);
  a->destroy();
  steps(8);
  EXPECT_EQ(b->anchoredPosition().x, 100.0f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
