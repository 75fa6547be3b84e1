/*
 * Builds the message fragments and CommandInfo records that the command files use, and recognises
 * an unquoted "=" among a command's arguments.
 */
#include "apps/player/WalkHelpers.h"

#include <cstdio>
#include <utility>

namespace player {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string seconds(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f s", value);
  return buffer;
}

bool hasEqualsSign(const WalkCommand& command) {
  // Index 1 is the word after the key, so the arguments A = B pass, while A "=" B and a lone A do
  // not.
  return command.args.size() > 1 && !command.args[1].quoted && command.args[1].text == "=";
}

CommandInfo takes(size_t count, std::string usage, bool observes) {
  return takesBetween(count, count, std::move(usage), observes);
}

CommandInfo takesBetween(size_t min, size_t max, std::string usage, bool observes) {
  CommandInfo info;
  info.minArgs = min;
  info.maxArgs = max;
  info.usage = std::move(usage);
  info.observes = observes;
  return info;
}

}  // namespace player
