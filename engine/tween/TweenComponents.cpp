/*
 * Maps template field names to the members of the tween components and enters both components in
 * the registry. describeAuthored lists the shared fields; each component's describe function calls
 * it first and then adds its own fields.
 */
#include "engine/tween/TweenComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

namespace {

// The fields every pre-authored tween shares (members of AuthoredTween,
// named through the derived type).
template <class T>
void describeAuthored(Fields<T>& f) {
  // &T::id names an inherited member, so its type points into AuthoredTween rather than T; the
  // value type is written out in these calls.
  f.template field<std::string>("id", &T::id);
  f.template field<bool>("autoplay", &T::autoplay);
  f.template field<bool>("autoKill", &T::autoKill);
  f.template field<bool>("unscaled", &T::unscaled);
}

void describeTweenAnimation(Fields<TweenAnimation>& f) {
  describeAuthored(f);
  f.enumField("tween", &TweenAnimation::type, TweenAnimation::typeNames());
  f.field("to", &TweenAnimation::to);
  f.field("from", &TweenAnimation::from);
  f.field("relative", &TweenAnimation::relative);
  f.field("useFrom", &TweenAnimation::useFrom);
  f.field("duration", &TweenAnimation::duration);
  f.field("delay", &TweenAnimation::delay);
  // The member is optional, so it is read by hand. An unknown name or a value that is not a string
  // returns false and leaves it as it was.
  f.custom("ease", [](TweenAnimation& a, const nlohmann::json& value, BindContext&) {
    if (!value.is_string()) return false;
    auto ease = easeFromName(value.get<std::string>());
    if (!ease) return false;
    a.ease = ease;
    return true;
  });
  f.field("loops", &TweenAnimation::loops);
  // The names stand in the order of LoopType's values.
  f.enumField("loopType", &TweenAnimation::loopType, {"Restart", "Yoyo"});
  f.field("strength", &TweenAnimation::strength);
  f.field("vibrato", &TweenAnimation::vibrato);
  f.field("randomness", &TweenAnimation::randomness);
  f.field("fadeOut", &TweenAnimation::fadeOut);
  f.field("points", &TweenAnimation::points);
  f.enumField("pathType", &TweenAnimation::pathType, {"Linear", "CatmullRom"});
  f.field("onComplete", &TweenAnimation::onComplete);
}

void describeTimeline(Fields<Timeline>& f) {
  describeAuthored(f);
  f.field("duration", &Timeline::duration);
  f.field("loop", &Timeline::loop);
  f.field("events", &Timeline::events);
}

}  // namespace

void registerTweenComponents(ComponentRegistry& registry) {
  // Both names equal what the component's typeName() returns.
  registry.add<TweenAnimation>("TweenAnimation", describeTweenAnimation);
  registry.add<Timeline>("Timeline", describeTimeline);
}

}  // namespace engine
