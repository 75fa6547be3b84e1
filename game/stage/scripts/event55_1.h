#pragma once
// A still of chapter 6 that the talk puts up and that hands over to the
// next talk (template "event/still_event_55_1": Sayo standing by what is
// left of her, her faces "face1" .. "face3" as children, one shown). The
// end of its animation sends "nextAction": in chapter 6 stage 4 the talk
// "s2" starts, in stage 5 the talk "s3"; the still then removes itself, in
// any chapter.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class event55_1 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "event55_1";
  std::string_view typeName() const override { return kTypeName; }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void nextAction();
  // Shows face `number` (1 .. 3) and hides the others.
  void showFace(int number);
};

}  // namespace game
