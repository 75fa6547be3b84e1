#pragma once
// The knives of stage 3-2 (template "event/still_event_30"): the closet
// door, and the three kitchen knives "houtyou1" .. "houtyou3" that fly at
// it one after another and stand in it, pointing down. The first time in
// the stage all three fly; any later time a single knife does. The still
// then takes itself away; the stage script starts the talk that follows.
// Outside the game scene (the art album) only the knives' flight plays.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class Stg_3_2;

class still_event_30 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "still_event_30";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<Stg_3_2> stageBase;

  void start() override;

 private:
  void throwKnife(int index);
  void bite(int left);
  void throwOne();
};

}  // namespace game
