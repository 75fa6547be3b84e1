/*
 * Registers the components of the hint, skip and speed buttons by name; none of them has fields
 * for a template to set.
 */
#include "game/stage/hints/HintSkipComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/stage/hints/HintButton.h"
#include "game/stage/hints/HintManager.h"
#include "game/stage/hints/TalkSpeedButtons.h"
#include "game/stage/hints/skipManager.h"

namespace game {

void registerHintSkipComponents(engine::ComponentRegistry& registry) {
  registry.add<HintManager>("HintManager");
  registry.add<HintButton>("HintButton");
  registry.add<skipManager>("skipManager");
  registry.add<TalkSpeedButtons>("TalkSpeedButtons");
}

}  // namespace game
