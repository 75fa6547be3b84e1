#pragma once
// Destroying objects from buttons and animations: the given object or this
// component's own, each followed by releasing the resources nobody holds any
// more; and closing the upper zoom view with the cancel sound.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class DestoryObj : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "DestoryObj";
  std::string_view typeName() const override { return kTypeName; }

  void destoryObj(engine::GameObject* object);
  void SelectDestoryObj();
  void DestoryObjZmBg();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void destroyAndRelease(engine::GameObject* object);
  void releaseUnused();
};

}  // namespace game
