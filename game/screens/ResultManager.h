#pragma once
// The result screen between chapters: the clear sound, the picture of the
// chapter just cleared, and the ways on (next chapter, title, share).
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ResultManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "ResultManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr float kResultFade = 2.0f;

  engine::Ref<engine::GameObject> goClear;

  void start() override;
  void goNextStage();
  void goTitleScene();
  void SNS();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
