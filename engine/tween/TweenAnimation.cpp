/*
 * Builds one engine tween from the values a template wrote. Parsing comes first and does not look
 * at the tween type: convertField stores numbers or a colour. The type gives them a meaning later,
 * in build(), where kindOf picks the conversion for `to` and `from`, while shakes read `strength`
 * on their own path. A value that does not fit is logged through misfit and ends in an empty Ref
 * instead of a tween.
 */
#include "engine/tween/TweenAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Accepts a number, a colour text or an array of two to four numbers, so [5] is refused where 5 is
// taken. The result is built aside and moved into out at the end, which leaves out as it was on
// failure.
bool convertField(const nlohmann::json& value, AuthoredValue& out, BindContext&) {
  AuthoredValue result;
  if (value.is_number()) {
    auto number = jsonFloat(value);
    if (!number) return false;
    result.numbers = {*number};
  } else if (value.is_string()) {
    result.color = parseHtmlColor(value.get<std::string>());
    if (!result.color) return false;
  } else if (value.is_array() && value.size() >= 2 && value.size() <= 4) {
    for (const auto& item : value) {
      auto number = jsonFloat(item);
      if (!number) return false;
      result.numbers.push_back(*number);
    }
  } else {
    return false;
  }
  out = std::move(result);
  return true;
}

namespace {

std::optional<float> asNumber(const AuthoredValue& v) {
  if (v.numbers.size() == 1) return v.numbers[0];
  return std::nullopt;
}

// Two numbers get z = 0: [3, 4] becomes (3, 4, 0). One number or four give nothing; asRotation and
// asScale handle a single number before they come here.
std::optional<Vec3> asVector(const AuthoredValue& v) {
  if (v.numbers.size() == 2) return Vec3{v.numbers[0], v.numbers[1], 0};
  if (v.numbers.size() == 3) return Vec3{v.numbers[0], v.numbers[1], v.numbers[2]};
  return std::nullopt;
}

// Three numbers make an opaque colour, with alpha 1.
std::optional<Color> asColor(const AuthoredValue& v) {
  if (v.color) return v.color;
  if (v.numbers.size() == 3) return Color{v.numbers[0], v.numbers[1], v.numbers[2], 1};
  if (v.numbers.size() == 4) return Color{v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]};
  return std::nullopt;
}

// A rotation: one number is the angle about z.
std::optional<Vec3> asRotation(const AuthoredValue& v) {
  if (auto n = asNumber(v)) return Vec3{0, 0, *n};
  return asVector(v);
}

// A scale: one number is every axis.
std::optional<Vec3> asScale(const AuthoredValue& v) {
  if (auto n = asNumber(v)) return Vec3{*n, *n, *n};
  return asVector(v);
}

// What a type's values are: how a value converts, and how to say so.
struct ValueKind {
  std::optional<TweenValue> (*convert)(const AuthoredValue&);
  const char* needs;
};

// Read is a template argument, not a parameter, so each reader yields a plain function that fits
// ValueKind's pointer whatever type it reads.
template <class T, std::optional<T> (*Read)(const AuthoredValue&)>
std::optional<TweenValue> converted(const AuthoredValue& v) {
  if (auto r = Read(v)) return TweenValue(*r);
  return std::nullopt;
}

ValueKind kindOf(TweenAnimationType type) {
  switch (type) {
    case TweenAnimationType::Move:
    case TweenAnimationType::LocalMove:
    case TweenAnimationType::AnchorPos:
    case TweenAnimationType::Path:
    case TweenAnimationType::PositionPath:
      return {&converted<Vec3, asVector>, "[x, y] or [x, y, z]"};
    case TweenAnimationType::Rotate:
      return {&converted<Vec3, asRotation>, "an angle or [x, y, z] angles"};
    case TweenAnimationType::Scale:
      return {&converted<Vec3, asScale>, "a number or [x, y] / [x, y, z]"};
    case TweenAnimationType::Fade:
    case TweenAnimationType::Fill:
      return {&converted<float, asNumber>, "a number"};
    case TweenAnimationType::Color:
      return {&converted<Color, asColor>, "a colour"};
    default:
      return {&converted<Vec3, asVector>, "[x, y] or [x, y, z]"};
  }
}

bool isShake(TweenAnimationType type) {
  return type == TweenAnimationType::ShakePosition || type == TweenAnimationType::ShakeRotation ||
         type == TweenAnimationType::ShakeScale || type == TweenAnimationType::ShakeAnchorPos;
}

}  // namespace

// misfit indexes this list with the enumeration value, and the "tween" field is registered with
// it, so the order must follow TweenAnimationType: ShakeAnchorPos is 11 and so is
// "shakeAnchorPos", counted from 0.
const std::vector<std::string>& TweenAnimation::typeNames() {
  static const std::vector<std::string> names{
      "move",          "localMove",     "anchorPos",  "rotate",         "scale", "fade",
      "color",         "fill",          "shakePosition", "shakeRotation", "shakeScale", "shakeAnchorPos",
      "path",          "positionPath",
  };
  return names;
}

// Returns an empty Ref so that a caller can log and give up in one return statement.
Ref<Tween> TweenAnimation::misfit(std::string_view field, std::string_view needs) const {
  Log::error("tween", describe() + ": \"" + std::string(field) + "\" must be " + std::string(needs) + " for \"" +
                          typeNames()[static_cast<size_t>(type)] + "\"; no tween made");
  return {};
}

Ref<Tween> TweenAnimation::build(TweenManager& tweens) {
  Ref<Tween> tween = isShake(type) ? makeShake(tweens) : makeTween(tweens);
  if (!tween) return {};
  tween->setDelay(delay).setLoops(loops, loopType).setRelative(relative);
  // Without a named ease the tween keeps the one it was made with.
  if (ease) tween->setEase(*ease);
  if (useFrom && !applyFrom(*tween)) {
    // The manager has owned the tween since it was made, so dropping the Ref would leave it
    // running; it has to be killed.
    tween->kill();
    return {};
  }
  if (!onComplete.empty()) {
    // The callback holds a Ref because the tween may outlive this component; it then sends
    // nothing.
    Ref<TweenAnimation> self(this);
    tween->onComplete([self] {
      if (TweenAnimation* a = self.get()) a->sendCompletion();
    });
  }
  return tween;
}

Ref<Tween> TweenAnimation::makeTween(TweenManager& tweens) {
  GameObject& target = gameObject();
  if (type == TweenAnimationType::Path || type == TweenAnimationType::PositionPath) {
    if (points.empty()) return misfit("points", "a list of [x, y] points");
    // The names cross over here: Path moves the anchored position, while PositionPath uses the
    // manager's path(), which moves position().
    return type == TweenAnimationType::Path ? tweens.anchoredPath(target, points, duration, pathType)
                                            : tweens.path(target, points, duration, pathType);
  }
  auto value = kindOf(type).convert(to);
  if (!value) return misfit("to", kindOf(type).needs);
  switch (type) {
    case TweenAnimationType::Move: return tweens.position(target, value->vec3(), duration);
    case TweenAnimationType::LocalMove: return tweens.localPosition(target, value->vec3(), duration);
    case TweenAnimationType::AnchorPos: return tweens.anchoredPosition(target, value->vec2(), duration);
    case TweenAnimationType::Rotate: return tweens.rotation(target, value->vec3(), duration);
    case TweenAnimationType::Scale: return tweens.scale(target, value->vec3(), duration);
    case TweenAnimationType::Fade: return tweens.alpha(target, value->number(), duration);
    case TweenAnimationType::Color: return tweens.color(target, value->color(), duration);
    case TweenAnimationType::Fill: return tweens.fill(target, value->number(), duration);
    default: return {};
  }
}

Ref<Tween> TweenAnimation::makeShake(TweenManager& tweens) {
  std::optional<ShakeStrength> power;
  // An absent strength counts as the single number 1. With a single number the manager chooses the
  // axes; a vector is used as written, so [12, 0] shakes x alone.
  if (strength.empty()) {
    power = ShakeStrength(1.0f);
  } else if (auto n = asNumber(strength)) {
    power = ShakeStrength(*n);
  } else if (auto v = asVector(strength)) {
    power = ShakeStrength(*v);
  } else {
    return misfit("strength", "a number or [x, y] / [x, y, z]");
  }
  ShakeOptions options{vibrato, randomness, fadeOut};
  GameObject& target = gameObject();
  switch (type) {
    case TweenAnimationType::ShakePosition: return tweens.shakePosition(target, duration, *power, options);
    case TweenAnimationType::ShakeRotation: return tweens.shakeRotation(target, duration, *power, options);
    case TweenAnimationType::ShakeScale: return tweens.shakeScale(target, duration, *power, options);
    case TweenAnimationType::ShakeAnchorPos: return tweens.shakeAnchoredPosition(target, duration, *power, options);
    default: return {};
  }
}

// True lets build() go on, even when `from` was ignored; false makes it kill the tween.
bool TweenAnimation::applyFrom(Tween& tween) {
  if (isShake(type) || type == TweenAnimationType::Path || type == TweenAnimationType::PositionPath) {
    Log::warning("tween", describe() + ": \"from\" does not apply to shakes and paths; ignored");
    return true;
  }
  auto value = kindOf(type).convert(from);
  if (!value) {
    misfit("from", kindOf(type).needs);
    return false;
  }
  tween.setFrom(*value);
  return true;
}

void TweenAnimation::sendCompletion() {
  // A copy: a message may change this component's fields.
  auto sends = onComplete;
  for (const MessageSend& send : sends) {
    // An earlier message may have destroyed this component; the remaining ones are then not sent.
    if (isDestroyed()) return;
    send.deliver(*this, describe() + " onComplete");
  }
}

}  // namespace engine
