/*
 * Passes a pointer press on at once, without waiting for release.
 */
#include "game/stage/components/ClickDetector.h"

namespace game {

void ClickDetector::onPointerDown(const engine::PointerEvent& event) {
  if (OnClickCallback) OnClickCallback(event);
}

}  // namespace game
