#pragma once
// Locations inside JSON files for log lines: JSON pointers (RFC 6901) and
// line/column positions of a byte offset.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `pointer` + "/" + the key, escaped ("~" -> "~0", "/" -> "~1").
std::string jsonPointerAppend(std::string_view pointer, std::string_view key);
std::string jsonPointerAppend(std::string_view pointer, size_t index);

struct TextPosition {
  size_t line = 1;    // 1-based
  size_t column = 1;  // 1-based, in bytes
};
// The line and column of the byte at `offset` (0-based) in `text`.
TextPosition textPositionOf(std::string_view text, size_t offset);

// The log line of a JSON syntax error: "file:line:column: syntax error ...",
// from the parser's byte position (1-based, just past the offending byte)
// and its message.
std::string jsonSyntaxErrorLine(std::string_view file, std::string_view text, size_t byte, std::string_view message);

// "file at /a/b", or "file (top level)" for the empty pointer.
std::string jsonLocation(std::string_view file, std::string_view pointer);

}  // namespace engine
