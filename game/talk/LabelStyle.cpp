/*
 * Turns a font size and a pixel spacing into label settings.
 */
#include "game/talk/LabelStyle.h"

#include "engine/ui/Label.h"

namespace game {

void applyTextSize(engine::Label& label, int size) {
  label.fontSize = size;
  if (!label.bestFit) return;
  // The cast drops the fraction: size 40 gives 26.
  label.minSize = static_cast<int>(static_cast<float>(size) / 1.5f);
  label.maxSize = size;
}

void applyLineSpacingPx(engine::Label& label, float pixels) { label.lineSpacing = pixels * kLineSpacingPerPixel; }

}  // namespace game
