/*
 * Routes each talk-engine call on a label to the typewriter on that label's object, creating it on
 * first use, so even the IsSkippable query can add a component. The pace is kept in the
 * typewriter's _defaultSpeed, so a speed chosen through setChangeSpeedHub carries over to later
 * lines.
 */
#include "game/talk/TypeTextComponentUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/talk/TypeTextComponent.h"

namespace game {

TypeTextComponent& TypeTextComponentUtility::Typewriter(engine::Label& label) {
  engine::GameObject& object = label.gameObject();
  if (auto* existing = object.getComponent<TypeTextComponent>()) return *existing;
  auto* added = object.addComponent<TypeTextComponent>();
  // Set only on a typewriter added here; an existing one keeps the label it already has.
  added->label = &label;
  return *added;
}

void TypeTextComponentUtility::TypeText(engine::Label& label, const std::string& text, float /*speed*/,
                                        std::function<void()> onComplete) {
  TypeTextComponent& typewriter = Typewriter(label);
  typewriter.SetOnComplete(std::move(onComplete));
  // SetText stores the speed it is given, so handing back the component's own value leaves the
  // pace unchanged.
  typewriter.SetText(text, typewriter._defaultSpeed);
}

bool TypeTextComponentUtility::IsSkippable(engine::Label& label) { return Typewriter(label).IsSkippable(); }

void TypeTextComponentUtility::SkipTypeText(engine::Label& label) { Typewriter(label).SkipTypeText(); }

void TypeTextComponentUtility::setChangeSpeedHub(engine::Label& label, std::string_view speedName, float speed) {
  TypeTextComponent& typewriter = Typewriter(label);
  if (speedName == "Fast") typewriter.setChangeSpeed(TypeTextComponent::fFastSpeedText);
  else if (speedName == "high") typewriter.setChangeSpeed(TypeTextComponent::fHighSpeedText);
  else if (speedName == "low") typewriter.setChangeSpeed(TypeTextComponent::fLowSpeedText);
  else if (speedName == "Castam") typewriter.setChangeSpeed(speed);
}

}  // namespace game
