#pragma once
// Splitting of the names that hotspots, activation tables and background
// options join with one separator character.
#include <string>
#include <vector>

namespace game {

struct StageText {
  // Every part, empty ones included ("a--b" gives "a", "", "b").
  static std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, begin)) {
      parts.push_back(text.substr(begin, at - begin));
      begin = at + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
  }
};

}  // namespace game
