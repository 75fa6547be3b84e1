#pragma once
// The controller of the start-up scene: waits 0.1 s and then 0.7 s, raises
// LoadDataFinished, and on the next frame loads the scene at build
// position 1 (the title) directly, without a fade.
#include <string_view>

#include "engine/time/Routine.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class InitScene : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "InitScene";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr float kFirstWait = 0.1f;
  static constexpr float kSecondWait = 0.7f;

  bool LoadDataFinished = false;

  void start() override;
  void update() override;

 private:
  engine::Routine scInit();
};

}  // namespace game
