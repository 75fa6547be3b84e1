#pragma once
// The label settings that UIText and uGUI_Text share.
#include "engine/core/Math.h"

namespace engine {
class Label;
}

namespace game {

// Sets the font size; with best fit on, the label shrinks text down to
// size / 1.5 at most and never grows it past the size.
void applyTextSize(engine::Label& label, int size);
// Line spacing from a spacing in pixels (the factor matches the fonts the
// scenes use).
void applyLineSpacingPx(engine::Label& label, float pixels);

constexpr float kLineSpacingPerPixel = 0.02375f;

}  // namespace game
