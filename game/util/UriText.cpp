/*
 * Turns text into its %XX form byte by byte, and back. A multi-byte UTF-8 character becomes
 * several escapes, and decoding does not check that the bytes form valid UTF-8.
 */
#include "game/util/UriText.h"

namespace game::util {

namespace {
constexpr std::string_view kHex = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::string escapeUriData(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char raw : text) {
    // A signed char of 0x80 or more would give a negative index below. As unsigned, 0xE3 gives 14
    // and 3, so "%E3".
    const auto c = static_cast<unsigned char>(raw);
    if (isUnreserved(c)) {
      out += raw;
      continue;
    }
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0f];
  }
  return out;
}

std::optional<std::string> unescapeUriData(std::string_view escaped) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '%') {
      out += escaped[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" is refused (0 + 2 >= 2), while "%41" gives 4 * 16
    // + 1 = 65, "A".
    if (i + 2 >= escaped.size()) return std::nullopt;
    const int high = hexValue(escaped[i + 1]);
    const int low = hexValue(escaped[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace game::util
