#pragma once
// The talk engine's operations on a text label's typewriter. Each finds
// the TypeTextComponent on the label's object and adds one when there is
// none.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

class TypeTextComponent;

class TypeTextComponentUtility {
 public:
  // Types `text` at the component's own _defaultSpeed (the one last set by
  // setChangeSpeedHub); `speed` is not used. The completion action is set
  // before typing starts, so a line with nothing to type completes with
  // its own action.
  static void TypeText(engine::Label& label, const std::string& text, float speed, std::function<void()> onComplete);
  static bool IsSkippable(engine::Label& label);
  static void SkipTypeText(engine::Label& label);
  // "Fast", "high", "low": the named speeds; "Castam": `speed`. Any other
  // name (names are case-sensitive) changes nothing.
  static void setChangeSpeedHub(engine::Label& label, std::string_view speedName, float speed);

  static TypeTextComponent& Typewriter(engine::Label& label);
};

}  // namespace game
