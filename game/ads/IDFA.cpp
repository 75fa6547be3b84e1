/*
 * Runs DelayIDFA, an empty method, from a named timer set in start or from a message of that name.
 */
#include "game/ads/IDFA.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Scheduler.h"

namespace game {

bool IDFA::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<IDFA> table{{"DelayIDFA", &IDFA::DelayIDFA}};
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void IDFA::start() {
  engine::Ref<IDFA> self(this);
  scheduler().invoke(std::string(kDelayCall), kDelay, [self] {
    // The reference is checked because the component may be gone when the timer fires.
    if (IDFA* idfa = self.get()) idfa->DelayIDFA();
  });
}

}  // namespace game
