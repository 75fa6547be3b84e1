/*
 * Moves cutoutRange linearly over engine-clock time and passes each value to the IFade component
 * on the same object. The FadeIn and FadeOut overloads all reach StartFade, which either ends at
 * once or starts the scFade routine; both ways end in FinishFade. A routine remembers the
 * generation_ it was started with, so raising that number cancels it.
 */
#include "game/app/Fade.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/IFade.h"

namespace game {

namespace {
// Frame times are sums of binary fractions; a fade that is due within
// this margin counts as due.
constexpr double kTimeEpsilon = 1e-6;

std::string floatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

void Fade::start() { SetRange(cutoutRange); }

void Fade::onDisable() { StopFade(); }

IFade* Fade::FadeTarget() {
  if (!targetLooked_) {
    // Set even when nothing is found, so the search is not repeated and an implementation added
    // later goes unnoticed.
    targetLooked_ = true;
    for (engine::Component* c : gameObject().components()) {
      if (dynamic_cast<IFade*>(c)) {
        target_ = c;
        break;
      }
    }
  }
  return dynamic_cast<IFade*>(target_.get());
}

double Fade::Now() const { return engine().clock().time(); }

void Fade::SetRange(float range) {
  cutoutRange = range;
  if (IFade* target = FadeTarget()) target->Range(range);
}

void Fade::StopFade() {
  ++generation_;
  fading_ = false;
}

void Fade::SetfadeRange(float range) {
  StopFade();
  SetRange(range);
}

void Fade::FadeIn(float time, Action action) { StartFade(0, 1, time, std::move(action), false); }
void Fade::FadeIn(float time) { FadeIn(time, Action{}); }
void Fade::FadeOut(float time, Action action) { StartFade(1, 0, time, std::move(action), false); }
void Fade::FadeOut(float time) { FadeOut(time, Action{}); }

void Fade::FadeIn(float time, float Range) {
  float from = cutoutRange;
  // With time 2, going from 0.25 to 0.75 takes 2 * 0.5 = 1 second.
  StartFade(from, Range, static_cast<double>(time) * (Range - from), Action{}, true);
}

void Fade::FadeOut(float time, float Range) { FadeOut(time, Action{}, Range); }

void Fade::FadeOut(float time, Action action, float Range) {
  StartFade(Range, 0, static_cast<double>(time) * Range, std::move(action), false);
}

void Fade::StartFade(float from, float to, double duration, Action action, bool logFrames) {
  StopFade();
  SetRange(from);
  if (duration <= kTimeEpsilon) {
    // The action runs inside the caller's FadeIn or FadeOut call here, not on a later frame.
    FinishFade(to, action, logFrames);
    return;
  }
  if (logFrames) LogRangeIn(from);
  fading_ = true;
  scheduler().start(scFade(from, to, Now(), duration, std::move(action), generation_, logFrames));
}

engine::Routine Fade::scFade(float from, float to, double startTime, double duration, Action action,
                             uint64_t generation, bool logFrames) {
  for (;;) {
    co_await engine::nextFrame();
    // A cancelled fade leaves without touching the range or running its action.
    if (generation != generation_) co_return;  // replaced by a later fade
    double elapsed = Now() - startTime;
    if (elapsed + kTimeEpsilon >= duration) break;
    SetRange(static_cast<float>(from + (to - from) * (elapsed / duration)));
    if (logFrames) LogRangeIn(cutoutRange);
  }
  // Cleared before the action runs, because the action may start a new fade whose flag must stay
  // set.
  fading_ = false;
  FinishFade(to, action, logFrames);
}

void Fade::FinishFade(float to, const Action& action, bool logFrames) {
  SetRange(to);
  if (logFrames) LogRangeIn(to);
  if (action) action();
}

void Fade::LogRangeIn(float range) { engine::Log::debug("ui", "cutoutRangeIn:::" + floatText(range)); }

}  // namespace game
