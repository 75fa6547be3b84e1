#pragma once
// The house coming down (template "event/still_event_56"): burning beams
// falling out of the ceiling at the viewer, with a crash ("gasyan") and the
// screen shaking from the first frame. The end of its animation sends
// "nextAction": in chapter 6 the shaking stops, and in stages 4 and 5 the
// still also takes itself away. Whenever it goes, the shaking goes with it.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class EffectManager;

class still_event_56 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "still_event_56";
  std::string_view typeName() const override { return kTypeName; }

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void nextAction();

 protected:
  void _OnDestroy() override;

 private:
  EffectManager* effects();
};

}  // namespace game
