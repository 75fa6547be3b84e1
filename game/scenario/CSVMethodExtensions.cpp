/*
 * Swaps a marker character for LF in a copy, so the length stays the same.
 */
#include "game/scenario/CSVMethodExtensions.h"

#include <algorithm>

namespace game {

std::string CSVMethodExtensions::BreakLineReplacement(std::string_view text, char marker) {
  std::string out(text);
  std::replace(out.begin(), out.end(), marker, '\n');
  return out;
}

}  // namespace game
