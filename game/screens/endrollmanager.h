#pragma once
// The end roll's timed steps, called by the end-roll template's timeline:
// the flower turns through three pictures and becomes the last picture of
// the roll, the screen slowly covers and uncovers on the closing picture,
// and the return button shows.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/screens/Endings.h"

namespace engine {
class GameObject;
}

namespace game {

class endrollmanager : public EndingBase {
 public:
  static constexpr std::string_view kTypeName = "endrollmanager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr float kStepDelay = 0.5f;
  static constexpr float kFlowerFade = 0.5f;
  static constexpr float kLastDelay = 1.0f;
  static constexpr float kLastCover = 7.0f;

  SM_Game* GC_GameManager = nullptr;
  engine::Ref<engine::GameObject> goFlower1;
  engine::Ref<engine::GameObject> goFlower2;
  engine::Ref<engine::GameObject> goFlower3;
  engine::Ref<engine::GameObject> goZakuro6;
  engine::Ref<engine::GameObject> goLastImage;

  void start() override;

  void fade1();
  void fade2();
  void flowerToImage();
  void LastFadeout();
  void lastSet();
  void fadeOn() {}

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
