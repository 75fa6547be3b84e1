#pragma once
// A start-up component beside the advert manager: one second after its
// scene starts it runs DelayIDFA, which has nothing to ask for on this
// platform (there is no advertising identifier to request).
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class IDFA : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "IDFA";
  std::string_view typeName() const override { return kTypeName; }
  static constexpr double kDelay = 1.0;
  static constexpr std::string_view kDelayCall = "DelayIDFA";

  void DelayIDFA() {}

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;
};

}  // namespace game
