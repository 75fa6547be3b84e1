/*
 * Checks the easing curves in two ways: a table compares chosen points with precomputed values,
 * and loops over every listed curve test what they have in common. Those shared rules are exact
 * ends, clamping outside 0 to 1, no jump at the middle, and names that convert back to the same
 * curve.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheFormula) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5) << easeName(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Penner, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{Ease::InOutQuart, 0.75f, 0.96875f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f}));

// Kept by hand: a curve missing from this list is skipped by all the loops below without any
// failure.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// The comparison is exact, which a bare formula may not meet: 2^(10(t - 1)) for InExpo gives about
// 0.001 at t = 0, not 0.
TEST(Ease, EveryCurveIsExactAtItsEndsAndClampsOutside) {
  for (Ease e : kAll) {
    EXPECT_EQ(evaluateEase(e, 0), 0.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, 1), 1.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f) << easeName(e);
  }
}

TEST(Ease, InOutCurvesAreContinuousAtTheMiddle) {
  for (Ease e : kAll) {
    float below = evaluateEase(e, 0.5f - 1e-6f);
    float above = evaluateEase(e, 0.5f + 1e-6f);
    // The tolerance leaves room for steep curves. InOutCirc is vertical at the middle and moves by
    // about 0.002 even over this tiny step.
    EXPECT_NEAR(below, above, 0.01f) << easeName(e);
  }
}

TEST(Ease, NamesAreExactlyAsWritten) {
  for (Ease e : kAll) EXPECT_EQ(easeFromName(easeName(e)), e) << easeName(e);
  EXPECT_EQ(easeFromName("OutQuad"), Ease::OutQuad);
  // Lookup neither folds case nor trims spaces; a name that does not match gives an empty result,
  // not the default curve.
  EXPECT_FALSE(easeFromName("outquad"));
  EXPECT_FALSE(easeFromName("OutQuad "));
  EXPECT_FALSE(easeFromName(""));
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
