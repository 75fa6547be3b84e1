#pragma once
// The altar candle of the view "bg07": puts the flame `goCnadle` on the wick
// of the view's first shown child (its child "candle"). In chapter 1 and in
// stage 6-3 the flame shows only once the candle has been lit
// (SM_Game.bFireON); in chapter 5 it is drawn twice as large.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

class candleMake : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "candleMake";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<SM_Game> GC_GameManager;
  engine::Ref<engine::GameObject> goCnadle;

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void chkFire();
};

}  // namespace game
