#pragma once
// Shows "Version " and the application's version in the label on the same
// object when its scene starts.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class AppVersionView : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "AppVersionView";
  std::string_view typeName() const override { return kTypeName; }

  void start() override;
};

}  // namespace game
