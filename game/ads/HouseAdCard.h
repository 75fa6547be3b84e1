#pragma once
// The full-screen card of the house adverts: a picture of the game itself,
// a countdown label and a close button. When the countdown runs out the
// advert counts as watched to the end; the close button ends it early.
// The kit that made the card sets the two actions.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

class HouseAdCard : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HouseAdCard";
  std::string_view typeName() const override { return kTypeName; }

  // The label showing the seconds left (may be empty).
  engine::Ref<engine::Label> countdownLabel;
  // Seconds of game time until the advert counts as watched.
  float seconds = 5;

  // Run once: when the countdown has run out / when the player closed the
  // card before that.
  std::function<void()> onCompleted;
  std::function<void()> onClosed;

  float remaining() const { return remaining_; }
  bool finished() const { return finished_; }

  // The countdown runs out now.
  void Complete();
  // The close button.
  void CloseAd();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void update() override;

 private:
  void showRemaining();
  void finish(const std::function<void()>& action);

  float remaining_ = 0;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace game
