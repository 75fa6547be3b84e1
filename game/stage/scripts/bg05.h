#pragma once
// The view "bg05" (the cuckoo clock) in stage 2-1: the bird's template
// tweens call it by name. "ToriMove" (the bird has leaned out of its door)
// starts the bird's bows, the tween "down" of "bg05_tori"; "AllStopTween"
// (the bows are over) brings back the talk window a second later, starts
// the talk "s6" and lifts the ray block.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

class bg05 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "bg05";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<SM_Game> GC_GameManager;

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void ToriMove();
  void AllStopTween();
};

}  // namespace game
