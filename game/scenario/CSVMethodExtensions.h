#pragma once
#include <string>
#include <string_view>

namespace game {

class CSVMethodExtensions {
 public:
  // Every `marker` character replaced by LF ("" stays "").
  static std::string BreakLineReplacement(std::string_view text, char marker);
};

}  // namespace game
