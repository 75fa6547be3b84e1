/*
 * Builds the two machine texts from the firmware's product-name file and from uname(2), with a
 * fixed text when a source gives nothing usable.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <string_view>

namespace engine::system_info {

namespace {

std::string trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  // Both positions are inclusive, hence the + 1: for " PC\n" first is 1 and last is 2, which gives
  // two characters.
  return std::string(text.substr(first, last - first + 1));
}

// Names that board makers leave in the table when they fill in nothing.
bool isPlaceholder(std::string_view name) {
  constexpr std::array<std::string_view, 4> kPlaceholders{"To Be Filled By O.E.M.", "System Product Name",
                                                          "Default string", "Not Applicable"};
  // The whole name must match, case included, so a name that merely contains one of these is kept.
  for (std::string_view p : kPlaceholders) {
    if (name == p) return true;
  }
  return false;
}

}  // namespace

std::string deviceModel(const std::filesystem::path& dmiFile) {
  std::ifstream in(dmiFile);
  std::string line;
  // A file that cannot be opened leaves the line empty, so it ends in the same fallback as a blank
  // one.
  if (in) std::getline(in, line);
  std::string name = trimmed(line);
  if (name.empty() || isPlaceholder(name)) return "Linux PC";
  return name;
}

std::string osText() {
  utsname info{};
  if (uname(&info) != 0) return "Linux";
  return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

}  // namespace engine::system_info
