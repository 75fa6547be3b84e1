#pragma once
// Easing curves: each maps the elapsed fraction of a tween (0..1) to the
// fraction of the way from the start value to the end value. Every curve is
// exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease a single tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for the elapsed fraction t (clamped to 0..1).
float evaluateEase(Ease ease, float t);

// The ease of a name exactly as written in the enumeration ("OutQuad");
// nothing for any other text.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine
