#include "game/effects/EffectTag.h"

#include <charconv>
#include <cmath>

namespace game {

std::vector<std::string> SplitEffectTag(std::string_view tag) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (true) {
    size_t dash = tag.find('-', begin);
    if (dash == std::string_view::npos) {
      parts.emplace_back(tag.substr(begin));
      return parts;
    }
    parts.emplace_back(tag.substr(begin, dash - begin));
    begin = dash + 1;
  }
}

std::optional<float> ParseEffectSeconds(std::string_view text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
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
