/*
 * Switches whole fader objects, not their alpha, so uGUI_Alpha::MoveAlpha reactivates its own
 * object after calling this.
 */
#include "game/effects/uGUI_EffectCanvas.h"

#include "engine/core/GameObject.h"
#include "game/effects/uGUI_Alpha.h"

namespace game {

void uGUI_EffectCanvas::start() { setActivS(false); }

void uGUI_EffectCanvas::setActivS(bool flag) {
  for (const engine::Ref<uGUI_Alpha>& fader : Alpha) {
    if (fader) fader->gameObject().setActive(flag);
  }
}

}  // namespace game
