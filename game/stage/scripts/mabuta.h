#pragma once
// The eyelids ("Effect/mabuta"): two lids over the whole screen that open,
// fall shut and open again as someone waking. The end of their animation
// sends "startTalk": in chapter 4 the talk "s2" starts and the lids go;
// in chapter 6 the lids go; in any other chapter they stay.
#include <string>
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class mabuta : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "mabuta";
  std::string_view typeName() const override { return kTypeName; }

  // The tag of the animation's message is not read: the chapter decides.
  void startTalk(const std::string& ignored);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
