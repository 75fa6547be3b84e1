/*
 * Progress comes in through SetProgress, which drives the slider if there is one and otherwise
 * sizes the foreground against the background's measured width. Input goes the other way: the
 * listeners added in awake call the two press handlers, which set and clear the hold flag that
 * SetProgress checks. The label is written in either case, even while the slider is held.
 */
#include "game/effects/widgets/ProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/util/EventListenerExtensions.h"
#include "game/util/NumberExtensions.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "ui";

// std::to_string gives six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5"; 1 is cut to
// "1." and then loses its point as well.
std::string valueText(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}
}  // namespace

engine::Slider* sliderOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->getComponent<engine::Slider>() : nullptr;
}

engine::Label* labelOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->getComponent<engine::Label>() : nullptr;
}

std::string PercentText(float fraction) { return std::to_string(util::ToPercent(fraction)) + "%"; }

void ProgressBar::awake() {
  fullWidth();
  listenToSlider();
}

void ProgressBar::listenToSlider() {
  engine::GameObject* object = slider.get();
  if (!object || !object->getComponent<engine::Slider>()) return;
  auto* trigger = uGUITools::AddMissingComponent<engine::EventTrigger>(*object);
  // The trigger lives on the slider's object and keeps these listeners, so each one tests this
  // reference before it calls into the bar.
  engine::Ref<engine::Component> self(this);
  util::AddEventTriggerListener(*trigger, engine::EventTriggerType::PointerDown, [self, this](const engine::PointerEvent&) {
    if (self) SliderOnPointDown();
  });
  util::AddEventTriggerListener(*trigger, engine::EventTriggerType::PointerUp, [self, this](const engine::PointerEvent&) {
    if (self) SliderOnPointUp();
  });
}

float ProgressBar::fullWidth() {
  // Without a background the flag stays unset and the next call tries again. Once taken, the width
  // is kept even if the background is resized.
  if (!measured_) {
    if (engine::GameObject* back = background.get()) {
      fullWidth_ = back->size().x;
      measured_ = true;
    }
  }
  return fullWidth_;
}

void ProgressBar::SetProgress(float fraction) {
  if (engine::Slider* bar = sliderOf(slider)) {
    if (!held_) {
      bar->setValueWithoutNotify(fraction);
      if (engine::GameObject* handle = bar->handleRect.get()) handle->setActive(fraction != 0);
    }
  } else if (engine::GameObject* front = foreground.get()) {
    // The fraction is not clamped: with a background 200 wide, 0.25 gives a width of 50 and 1.5
    // gives 300. The height is kept.
    front->setSize({fullWidth() * fraction, front->size().y});
  }
  if (engine::Label* text = labelOf(percentText)) text->setText(PercentText(fraction));
}

void ProgressBar::SliderOnPointDown() {
  held_ = true;
  const engine::Slider* bar = sliderOf(slider);
  const float value = bar ? bar->value() : 0;
  engine::Log::debug(kChannel, "--- SliderOnPointDown. : " + valueText(value) + " ---");
}

void ProgressBar::SliderOnPointUp() {
  // The hold ends before the callback runs, so a SetProgress call made from inside
  // OnDragProcessBar moves the slider again.
  held_ = false;
  const engine::Slider* bar = sliderOf(slider);
  const float value = bar ? bar->value() : 0;
  engine::Log::debug(kChannel, "--- SliderOnPointUp. : " + valueText(value) + " ---");
  if (OnDragProcessBar) OnDragProcessBar(value);
}

}  // namespace game
