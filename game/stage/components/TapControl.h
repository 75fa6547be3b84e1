#pragma once
// The ray block switches that animation templates call by name: setTapNG
// shows the game scene's ray block (no hotspot or button beneath it takes a
// tap) and setTapOK hides it again.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TapControl : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "TapControl";
  std::string_view typeName() const override { return kTypeName; }

  void setTapOK();
  void setTapNG();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  // SM_Game.goRayBloack of "SceneManager", looked up on every call: the
  // templates that carry this component are made at any time of the scene.
  engine::GameObject* rayBlock();
};

}  // namespace game
