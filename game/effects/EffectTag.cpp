/*
 * Turns pieces of effect-tag text into typed values, answering none for text that does not match
 * in full.
 */
#include "game/effects/EffectTag.h"

#include <charconv>
#include <cmath>

namespace game {

std::optional<float> ParseEffectSeconds(std::string_view text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so "0.5x" leaves `end` before `last`
  // and gives none.
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<engine::Color> EffectLetterColor(std::string_view letter) {
  if (letter == "b") return engine::Color::black();
  if (letter == "w") return engine::Color::white();
  if (letter == "r") return engine::Color(1, 0, 0, 1);
  return std::nullopt;
}

}  // namespace game
