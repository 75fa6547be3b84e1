#pragma once
// The root of the talk window's speed buttons (template Game/TalkControls).
// Its buttons send "Call_TextAuto" with their number to it, and it hands
// the press to the talk engine on "SceneManager": a template nested in a
// scene cannot name the scene's objects in its bindings, and this keeps
// the buttons' wiring inside the template.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class TalkSpeedButtons : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TalkSpeedButtons";
  std::string_view typeName() const override { return kTypeName; }

  void Call_TextAuto(int speedButton);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
