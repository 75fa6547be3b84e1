/*
 * Counts game time down in update and ends the card through finish, whether time runs out or
 * Complete or CloseAd is called. Both can also arrive as messages by name. The first ending wins:
 * finished_ keeps later calls from running an action and stops update from counting.
 */
#include "game/ads/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

bool HouseAdCard::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<HouseAdCard> table{
      {"CloseAd", &HouseAdCard::CloseAd},
      {"Complete", &HouseAdCard::Complete},
  };
  return table.dispatch(*this, name, arg) || Component::receive(name, arg);
}

void HouseAdCard::update() {
  if (finished_) return;
  if (!started_) {
    // The countdown starts on the card's first frame, after its maker set it.
    started_ = true;
    // The first frame's delta is not subtracted: with seconds = 5 and half-second frames the label
    // reads 5, then 5 again (4.5 rounded up).
    remaining_ = seconds;
  } else {
    remaining_ -= static_cast<float>(engine().clock().deltaTime());
  }
  if (remaining_ <= 0) {
    Complete();
    return;
  }
  showRemaining();
}

void HouseAdCard::showRemaining() {
  if (engine::Label* label = countdownLabel.get()) {
    label->setText(std::to_string(static_cast<int>(std::ceil(std::max(remaining_, 0.0f)))));
  }
}

void HouseAdCard::Complete() {
  remaining_ = 0;
  showRemaining();
  finish(onCompleted);
}

void HouseAdCard::CloseAd() { finish(onClosed); }

void HouseAdCard::finish(const std::function<void()>& action) {
  if (finished_) return;
  finished_ = true;
  // The action may destroy this card: take a copy first.
  std::function<void()> run = action;
  if (run) run();
}

}  // namespace game
