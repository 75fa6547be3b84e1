#pragma once
// The menu of Toya's three theories at the end of the side story's first
// talk ("Game/mizugiMenu"). Each of its buttons sends selectQuestion with
// its number: the menu plays its tween "mizugi", and 2 s later the talk of
// that theory starts ("s2", "s3" or "s4") and the menu goes. Only the first
// choice counts.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

class mizugiMenu : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "mizugiMenu";
  std::string_view typeName() const override { return kTypeName; }
  static constexpr double kTalkWait = 2.0;
  static constexpr int kTheories = 3;

  engine::Ref<SM_Game> GC_GameManager;

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void selectQuestion(int index);

 private:
  bool bSelected_ = false;
};

}  // namespace game
