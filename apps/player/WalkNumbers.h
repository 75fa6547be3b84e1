#pragma once
// Numbers in walkthrough commands: the whole word must be the number, with
// "." as the decimal point whatever the user's locale.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace player {

template <class T>
std::optional<T> parseWalkNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace player
