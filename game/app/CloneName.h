#pragma once
// Copies made from a template carry "(Clone)" in their names; the game
// compares the names as they were authored.
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kCloneMark = "(Clone)";

// The name with every "(Clone)" taken out: "bg06(Clone)" -> "bg06".
std::string withoutClone(std::string name);

}  // namespace game
