#pragma once
// The black cover over a stage's first frames. On the first stage of a
// chapter it fades its picture's alpha to 0 over 2 s (sine ease-in) and then
// hides itself; on any other stage it hides itself at once.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class startFade : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "startFade";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr double kFadeSeconds = 2.0;

  void start() override;
};

}  // namespace game
