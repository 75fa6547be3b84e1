/*
 * Validates resource paths as plain text, without touching the file system, and prepares them for
 * use in names and log lines.
 */
#include "engine/resources/ResourcePath.h"

#include <cstdio>

namespace engine {

std::optional<std::string> resourcePathProblem(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "it holds a NUL character";
  if (path.find('\\') != std::string_view::npos) return "it holds a backslash";
  if (path.front() == '/') return "it is absolute";
  size_t start = 0;
  while (true) {
    // Every segment is tested, the last one too: for "a/" the second round starts at the end of
    // the text and finds an empty segment, so a trailing slash is refused.
    size_t slash = path.find('/', start);
    std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (segment.empty()) return "it has an empty segment";
    if (segment == "..") return "it climbs out with \"..\"";
    if (segment == ".") return "it has a \".\" segment";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return std::nullopt;
}

std::string resourceName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string quoteResourcePath(std::string_view path) {
  std::string out = "\"";
  for (char c : path) {
    // A plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could count as below
    // 0x20 and be escaped.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\0') {
      out += "\\0";
    } else if (byte < 0x20) {
      char buffer[8];
      // A tab becomes \x09, four characters and the terminator, which fits the buffer.
      std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
      out += buffer;
    } else if (c == '"') {
      out += "\\\"";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace engine
