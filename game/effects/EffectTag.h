#pragma once
// Small pieces of the effect-tag language: splitting a tag at "-", reading
// its seconds, and the colour letters "b" (black), "w" (white), "r" (red).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// A whole text read as seconds: a finite number, not negative.
std::optional<float> ParseEffectSeconds(std::string_view text);

// The colour a letter names exactly ("b", "w", "r"); none otherwise.
std::optional<engine::Color> EffectLetterColor(std::string_view letter);

}  // namespace game
