#include "game/talk/TypeTextComponent.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/talk/TypeTextTokens.h"

namespace game {

namespace {
// Speeds are 32-bit floats (0.05f is a little over 0.05): a character is
// due when the clock is within this much of its time, so that a delay of
// 0.05 takes five frames of 0.01 s and not six.
constexpr double kDueTolerance = 1e-6;
}

void TypeTextComponent::SetText(const std::string& text, float speed) {
  if (!FindLabel()) {
    // The line is still timed and completed, so the talk goes on.
    engine::Log::error("talk", "TypeTextComponent ::: no text label on " + gameObject().path());
  }
  if (speed <= 0) speed = _defaultSpeed;
  _defaultSpeed = speed;
  _finalText = removeSpeedTags(text);

  Show("");
  scheduler().cancelAll();
  unsigned run = ++run_;
  lineOpen_ = true;
  scheduler().start(TypeRoutine(engine::decodeUtf8(text)), [this, run] {
    if (run == run_ && lineOpen_) CompleteLine();
  });
}

void TypeTextComponent::SkipTypeText() {
  if (!lineOpen_) return;
  ++run_;
  scheduler().cancelAll();
  _currentText = _finalText;
  CompleteLine();
}

engine::Label* TypeTextComponent::FindLabel() {
  if (!label) label = gameObject().getComponent<engine::Label>();
  return label.get();
}

void TypeTextComponent::Show(const std::string& text) {
  if (engine::Label* target = label.get()) target->setText(text);
}

float TypeTextComponent::DelayAfterCharacter(float& tagDelay) const {
  if (_defaultSpeed != kTagDrivenSpeed) tagDelay = _defaultSpeed;
  return std::max(0.0f, tagDelay);
}

engine::Routine TypeTextComponent::TypeRoutine(std::u32string text) {
  const std::vector<TypeTextToken> tokens = tokenizeTypeText(text);
  const engine::Clock& clock = engine().clock();
  _currentText.clear();
  float tagDelay = _defaultSpeed;
  OpenTagStack open;
  double due = clock.time();
  for (const TypeTextToken& token : tokens) {
    if (token.type == TypeTextToken::Type::SpeedTag) {
      tagDelay = token.speed.value_or(kTagDrivenSpeed);
      continue;
    }
    _currentText += engine::encodeUtf8(token.text);
    if (token.type != TypeTextToken::Type::Character) {
      open.apply(token);
      continue;
    }
    Show(_currentText + open.closers());
    due += DelayAfterCharacter(tagDelay);
    double now = clock.time();
    if (due - kDueTolerance > now) co_await engine::wait(due - kDueTolerance - now);
  }
}

void TypeTextComponent::CompleteLine() {
  lineOpen_ = false;
  Show(_finalText);
  // A copy: the action may set the next line and its own action.
  OnComplete action = _onCompleteCallback;
  if (action) action();
}

}  // namespace game
