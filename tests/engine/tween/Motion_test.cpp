// Shakes and paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using namespace tweentest;

namespace {

// Both the manager reference and the box come from the engine, so the engine has to stay declared
// before them. Each test gets a fresh engine, and the box starts at position zero.
class MotionTest : public ::testing::Test {
 protected:
  Engine engine;
  TweenManager& tweens = engine.tweens();
  GameObject* box = engine.createObject("Box");
};

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct ShakeCase {
  bool fadeOut;
  float randomness;
};

class Shakes : public MotionTest, public ::testing::WithParamInterface<ShakeCase> {};

// A shake of 1 s is stepped a hundredth at a time for at most 100 steps, leaving the loop as soon
// as the completion action has run. The rest position is compared exactly because the last shake
// point is the rest position itself. The furthest distance is bounded from both sides: the upper
// limit of 30 allows for rounding, and the lower one of 15 stops a shake that never moves from
// passing.
TEST_P(Shakes, EndExactlyAtRestAndStayWithinTheStrength) {
  const Vec2 rest{10, 20};
  box->setAnchoredPosition(rest);
  tweens.setRandomSeed(7);
  bool ended = false;
  tweens.shakeAnchoredPosition(*box, 1.0, 30.0f, {10, GetParam().randomness, GetParam().fadeOut})
      ->onComplete([&] { ended = true; });
  float furthest = 0;
  for (int i = 0; i < 100 && !ended; ++i) {
    engine.step(0.01);
    furthest = std::max(furthest, distance(box->anchoredPosition(), rest));
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(box->anchoredPosition(), rest);
  EXPECT_LE(furthest, 30.0f + 1e-3f);
  EXPECT_GT(furthest, 15.0f) << "it did shake";
}

INSTANTIATE_TEST_SUITE_P(Settings, Shakes,
                         ::testing::Values(ShakeCase{true, 90}, ShakeCase{false, 90}, ShakeCase{false, 0},
                                           ShakeCase{true, 180}));

// With N = 5 the segments last 1/30, 2/30, 3/30, 4/30 and 5/30 s, which add up to 0.5 s. The two
// steps below therefore end exactly on the first and second points, where the box can be compared
// with them.
TEST_F(MotionTest, ShakePointsFollowTheirRules) {
  // d = 0.5, v = 10: N = 5 points, the last one the rest position.
  Ref<Tween> t = tweens.shakeAnchoredPosition(*box, 0.5, 30.0f, {10, 0, true});
  t->setAutoKill(false);
  engine.step(1.0 / 30);  // the first fade-out segment lasts 2 d / (N (N + 1)) = 1/30 s
  auto* shake = dynamic_cast<ShakeTween*>(t.get());
  ASSERT_NE(shake, nullptr);
  const auto& points = shake->points();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.back(), Vec3{});
  // The rest point is left out because it has no length to compare. The others shrink by a fifth
  // of the strength each time: 30, 24, 18, 12.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    EXPECT_NEAR(points[i].length(), 30 * (1 - i / 5.0f), 1e-3) << "point " << i;
  }
  // Randomness 0: every direction is the opposite of the one before.
  Vec3 u0 = points[0] * (1 / points[0].length());
  Vec3 u1 = points[1] * (1 / points[1].length());
  EXPECT_NEAR(u0.x, -u1.x, 1e-4);
  EXPECT_NEAR(u0.y, -u1.y, 1e-4);
  EXPECT_NEAR(distance(box->anchoredPosition(), points[0].xy()), 0, 1e-2);
  engine.step(2.0 / 30);  // the second segment lasts 2/30 s
  EXPECT_NEAR(distance(box->anchoredPosition(), points[1].xy()), 0, 1e-2);
}

// The offset is taken from the rest value, not from zero, because a killed shake leaves the box
// where it was and the next call starts from there. Each call sets the seed again and kills its
// shake, so the calls don't influence each other.
TEST_F(MotionTest, ShakesAreRepeatableFromASeed) {
  auto firstPoint = [&](uint32_t seed) {
    tweens.setRandomSeed(seed);
    Ref<Tween> t = tweens.shakePosition(*box, 0.5, 10.0f);
    engine.step(0.01);
    auto* shake = dynamic_cast<ShakeTween*>(t.get());
    Vec3 offset = shake->points().front() - shake->restValue();
    t->kill();
    return offset;
  };
  EXPECT_EQ(firstPoint(3), firstPoint(3));
  EXPECT_NE(firstPoint(3), firstPoint(4));
}

// A single strength turns the box about z alone and leaves the z scale untouched. The starting
// angle of 5 shows that the shake returns to its own rest value and not to zero. The frames add up
// to 1.1 s, past the end of both shakes.
TEST_F(MotionTest, OneNumberShakesTheAxesThatMatter) {
  box->setLocalRotation({0, 0, 5});
  tweens.shakeRotation(*box, 1.0, 20.0f, {10, 90, false});
  tweens.shakeScale(*box, 1.0, 0.5f);
  engine.stepFrames(3, 0.1);
  EXPECT_EQ(box->localRotation().x, 0.0f);
  EXPECT_EQ(box->localRotation().y, 0.0f);
  EXPECT_NE(box->localRotation().z, 5.0f);
  EXPECT_EQ(box->localScale().z, 1.0f);
  engine.stepFrames(8, 0.1);
  EXPECT_EQ(box->localRotation(), (Vec3{0, 0, 5}));
  EXPECT_EQ(box->localScale(), (Vec3{1, 1, 1}));
}

// The legs are 100 and 300 long, so a quarter of 400 is the corner and a half is 100 beyond it.
// Going by point index instead would put the corner at 0.5.
TEST(PathCurve, LinearPathIsWalkedByLength) {
  Path path({{0, 0, 0}, {100, 0, 0}, {100, 300, 0}}, PathType::Linear);
  EXPECT_FLOAT_EQ(path.length(), 400);
  EXPECT_EQ(path.at(0.25f), (Vec3{100, 0, 0}));
  EXPECT_EQ(path.at(0.5f), (Vec3{100, 100, 0}));
  EXPECT_EQ(path.at(1), (Vec3{100, 300, 0}));
}

TEST(PathCurve, CurvedPathPassesThroughItsPointsAtConstantSpeed) {
  std::vector<Vec3> points{{0, 0, 0}, {100, 100, 0}, {200, 0, 0}, {300, 50, 0}};
  Path path(points, PathType::CatmullRom);
  for (size_t i = 0; i < points.size(); ++i) {
    Vec3 p = path.atDistance(path.distanceOfPoint(i));
    EXPECT_NEAR((p - points[i]).length(), 0, 1e-3) << "point " << i;
  }
  EXPECT_GT(path.length(), Path(points, PathType::Linear).length()) << "a curve is longer than its chords";
  // Equal steps of distance are equal steps along the curve.
  constexpr int kSteps = 50;
  float step = path.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    // The straight line between two samples is slightly shorter than the curve between them, hence
    // the 2% allowance.
    float chord = (path.atDistance(step * (i + 1)) - path.atDistance(step * i)).length();
    EXPECT_NEAR(chord, step, step * 0.02f) << "step " << i;
  }
}

TEST_F(MotionTest, PathTweenStartsFromTheObjectAndVisitsEveryPoint) {
  std::vector<Vec3> points{{100, 100, 0}, {200, 0, 0}, {300, 50, 0}};
  Ref<Tween> t = tweens.anchoredPath(*box, points, 2.0, PathType::CatmullRom);
  // Without auto-kill the tween outlives its end, so its path can still be read after the last
  // step.
  t->setEase(Ease::Linear).setAutoKill(false);
  // The large start value is replaced by the first measured distance. The path is a little over
  // 394 long and takes 200 steps, so a step covers about 2 units and some step should land within
  // 2 of each point.
  std::vector<float> closest(points.size(), 1e9f);
  for (int i = 0; i < 200; ++i) {
    engine.step(0.01);
    for (size_t k = 0; k < points.size(); ++k) {
      closest[k] = std::min(closest[k], distance(box->anchoredPosition(), points[k].xy()));
    }
  }
  for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(closest[k], 2.0f) << "point " << k;
  EXPECT_EQ(box->anchoredPosition(), (Vec2{300, 50}));
  const Path& used = dynamic_cast<PathTween*>(t.get())->path();
  EXPECT_EQ(used.points().size(), 4u) << "the start position came first";
}

// The box already stands on the first point, so no start position is put in front. Half of the 1 s
// then covers half of the 100 units.
TEST_F(MotionTest, PathFromItsFirstPointAddsNoPoint) {
  box->setAnchoredPosition({100, 0});
  Ref<Tween> t = tweens.anchoredPath(*box, {{100, 0, 0}, {100, 100, 0}}, 1.0);
  t->setEase(Ease::Linear).setAutoKill(false);
  engine.stepFrames(5, 0.1);
  EXPECT_NEAR(box->anchoredPosition().y, 50, 1e-3);
  EXPECT_EQ(dynamic_cast<PathTween*>(t.get())->path().points().size(), 2u);
}

}  // namespace
