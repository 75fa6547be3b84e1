#pragma once
// The text helpers the game needs beyond the standard library. Prefix and
// suffix tests use std::string_view's own starts_with / ends_with.
#include <string>
#include <string_view>
#include <vector>

namespace game::util {

// Every part of `text` between separators, empty ones included: "a--b"
// gives "a", "", "b"; "" gives one empty part. The default pieces are views
// into `text`, which must outlive them; split<std::string> copies.
template <class Piece = std::string_view>
std::vector<Piece> split(std::string_view text, char separator) {
  std::vector<Piece> pieces;
  for (size_t from = 0;;) {
    const size_t to = text.find(separator, from);
    if (to == std::string_view::npos) {
      pieces.emplace_back(text.substr(from));
      return pieces;
    }
    pieces.emplace_back(text.substr(from, to - from));
    from = to + 1;
  }
}

// `text` without the blanks (space, tab, carriage return) at either end.
constexpr std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace game::util
