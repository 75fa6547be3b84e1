/*
 * Turns an elapsed fraction into an eased one and translates between eases and their names.
 * evaluateEase settles both ends itself and passes on only fractions strictly between 0 and 1, so
 * the formulas in evaluateInside need not be exact at the ends. The polynomial and bounce families
 * share helpers, their other forms being mirrored and halved copies of one curve. Both name
 * lookups scan the same table, so a new enumerator needs a case in the switch and a row there.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42,
// and OutBack rises to about 1.1 in mirror image.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// A factor in radians, not a time: applied to 10 * t it gives one full wave per 0.3 of t.
constexpr float kElasticPeriod = 2 * kPi / 3;
// Applied to 20 * t, so one full wave takes 0.225 of t.
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

// Four parabolas of equal steepness, joined where they reach 1. The first gets there at t = 1 /
// 2.75, since 7.5625 / (2.75 * 2.75) is 1; the later ones dip to 0.75, 0.9375 and 0.984375.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    // Measures t from the middle of this arc, so that the square is 0 at its lowest point.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In, out and in-out forms of the polynomial eases t^n.
float inPower(float t, int n) { return power(t, n); }
// The in curve turned half way round: for n = 2 and t = 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
float outPower(float t, int n) { return 1 - power(1 - t, n); }
float inOutPower(float t, int n) {
  // Makes both halves meet at 0.5: for n = 3 the scale is 4, and 4 * 0.5^3 = 0.5.
  float scale = power(2, n - 1);
  return t < 0.5f ? scale * power(t, n) : 1 - scale * power(1 - t, n);
}

float evaluateInside(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return inPower(t, 2);
    case Ease::OutQuad: return outPower(t, 2);
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5);
    // Tends to 2^-10, not 0, as t nears 0; the exact 0 comes from evaluateEase.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      // Each half keeps its square root's argument at 0 or above, because the doubled distance
      // from the nearer end is at most 1.
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack: return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      float u = 2 * t;
      if (t < 0.5f) return u * u * ((c + 1) * u - c) / 2;
      u -= 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic:
      // The 10.75 puts the sine at -1 when t is 1, so the growing wave ends on a crest of height
      // 1.
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      // At t = 0.5 this is -1, which gives 0.5 in both branches below, so the halves join without
      // a jump.
      float s = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumeration, which then behaves as Linear.
  return t;
}

// The size is written by hand: an extra row does not compile, but a missing one does and leaves an
// empty name paired with Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

// A NaN fraction fails the first test and gives 0, so it never reaches the formulas.
float evaluateEase(Ease ease, float t) {
  // The ends are exact for every curve, so that a finished tween sits on
  // its end value and a rewound one on its start value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return evaluateInside(ease, t);
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [text, ease] : kNames) {
    if (text == name) return ease;
  }
  return std::nullopt;
}

// The view points at a string literal and stays valid for the whole run.
std::string_view easeName(Ease ease) {
  for (const auto& [text, value] : kNames) {
    if (value == ease) return text;
  }
  return "Linear";
}

}  // namespace engine
