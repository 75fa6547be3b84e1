#pragma once
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

// On the review pop-up: opening the store page keeps the pop-up open;
// closing destroys it.
class reviewManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "reviewManager";
  std::string_view typeName() const override { return kTypeName; }
  bool receive(std::string_view name, const engine::MessageArg& arg) override;

  void openReview();
  void closePopUp();
};

}  // namespace game
