#pragma once
// Small pieces the walkthrough command files share: how their messages
// quote names and show times, and how they describe a command's arguments.
#include <cstddef>
#include <string>
#include <string_view>

#include "apps/player/Walkthrough.h"

namespace player {

// The text between double quotes, for messages: "\"Title\"".
std::string inQuotes(std::string_view text);
// A time with two decimals and its unit: "1.25 s".
std::string seconds(double value);
// Whether the second word of "expect text PATH = VALUE" (and the other
// "KEY = VALUE" commands) is an unquoted "=".
bool hasEqualsSign(const WalkCommand& command);
// A command of exactly `count` argument words.
CommandInfo takes(size_t count, std::string usage, bool observes = false);
// A command of `min` to `max` argument words.
CommandInfo takesBetween(size_t min, size_t max, std::string usage, bool observes = false);

}  // namespace player
