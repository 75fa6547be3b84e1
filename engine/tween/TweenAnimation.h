#pragma once
// "TweenAnimation": one pre-authored tween of the object it sits on, as a
// template declares it:
//
//   {"type": "TweenAnimation", "id": "doorshake", "tween": "shakePosition",
//    "duration": 0.5, "strength": 12, "autoplay": false}
//
// Fields ("type" is the component's own type name in templates, so the
// kind of tween is the field "tween"):
//   id           the id for playById / restartById / ... and the messages
//   tween        move (canvas position), localMove, anchorPos, rotate,
//                scale, fade, color, fill, shakePosition, shakeRotation,
//                shakeScale, shakeAnchorPos, path (anchored position),
//                positionPath (canvas position)
//   to, from     a number, [x, y] or [x, y, z], or a colour ("#RRGGBBAA",
//                a colour name, [r, g, b] or [r, g, b, a]); rotate takes
//                a number as the z angle, scale as all three axes
//   relative     the end value is the start value plus `to`
//   useFrom      start from `from` instead of the current value
//   duration, delay (seconds), ease (a name: "OutQuad", the default for
//   all but shakes, which run linearly), loops (-1 endless), loopType
//   ("Restart" / "Yoyo"), autoplay (default true: plays on enable),
//   autoKill (default false), unscaled (real time)
//   strength     shakes: a number (default 1) or a vector
//   vibrato (10), randomness (90 degrees), fadeOut (true)
//   points       paths: [[x, y], ...]; pathType "Linear" / "CatmullRom"
//   onComplete   messages sent when the tween completes (MessageSend.h)
//
// The operations and messages are those of AuthoredTween.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MessageSend.h"
#include "engine/tween/Path.h"

namespace engine {

class BindContext;

// A value as a template writes it; its meaning depends on the tween type.
struct AuthoredValue {
  std::vector<float> numbers;  // one to four numbers
  std::optional<Color> color;  // a colour text

  AuthoredValue() = default;
  AuthoredValue(float x) : numbers{x} {}
  AuthoredValue(Vec2 p) : numbers{p.x, p.y} {}
  AuthoredValue(Vec3 p) : numbers{p.x, p.y, p.z} {}
  AuthoredValue(Color c) : color(c) {}
  bool empty() const { return numbers.empty() && !color; }
};

bool convertField(const nlohmann::json& value, AuthoredValue& out, BindContext& context);

enum class TweenAnimationType {
  Move, LocalMove, AnchorPos, Rotate, Scale, Fade, Color, Fill,
  ShakePosition, ShakeRotation, ShakeScale, ShakeAnchorPos, Path, PositionPath,
};

class TweenAnimation : public AuthoredTween {
 public:
  // The type names as templates write them, in enumeration order.
  static const std::vector<std::string>& typeNames();

  TweenAnimationType type = TweenAnimationType::Move;
  AuthoredValue to;
  AuthoredValue from;
  bool relative = false;
  bool useFrom = false;
  float duration = 1;
  float delay = 0;
  std::optional<Ease> ease;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  AuthoredValue strength;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  std::vector<Vec3> points;
  PathType pathType = PathType::Linear;
  std::vector<MessageSend> onComplete;

  std::string_view typeName() const override { return "TweenAnimation"; }

 protected:
  Ref<Tween> build(TweenManager& tweens) override;

 private:
  Ref<Tween> makeTween(TweenManager& tweens);
  Ref<Tween> makeShake(TweenManager& tweens);
  bool applyFrom(Tween& tween);
  void sendCompletion();
  // Log a field that does not fit the type; returns an empty Ref.
  Ref<Tween> misfit(std::string_view field, std::string_view needs) const;
};

}  // namespace engine
