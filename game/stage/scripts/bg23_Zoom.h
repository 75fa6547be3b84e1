#pragma once
// The dial lock of the workshop's iron door (zoom view "bg23_Zoom", stage
// 4-2): four number wheels, each a button showing one of ten digit
// pictures (index = digit). A tap turns a wheel on by one, 9 back to 0, and
// writes its digit into the dial's text at the wheel's place; the dial
// starts at "0000". When the text equals the code ("3725" unless the
// template sets another), the lock is open for good, later taps do
// nothing, and the stage script's Unlock opens the door.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class bg23_Zoom : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "bg23_Zoom";
  std::string_view typeName() const override { return kTypeName; }

  std::vector<std::string> ListNumberSprite;                // picture of each digit, index = digit
  std::vector<engine::Ref<engine::GameObject>> ListNumberObject;  // the wheels, in the text's order
  std::string mCorrectString = "3725";
  std::string mCurrentString = "0000";
  bool isUnlock = false;

  void start() override;
  // A tap on the wheel at `index` (0 is the leftmost).
  void tapWheel(int index);

 private:
  // The digit the wheel's picture shows; -1 for a picture not in the list.
  int shownDigit(engine::GameObject& wheel) const;
};

}  // namespace game
