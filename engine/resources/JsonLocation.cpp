/*
 * Builds the text that tells a reader of the log where in a JSON file something stands, as a JSON
 * pointer or as a line and column. The functions keep no state; positions are found by counting
 * from the start of the text on each call.
 */
#include "engine/resources/JsonLocation.h"

#include <algorithm>

namespace engine {

// Escapes in a single pass, so the "~" of an escape is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string jsonPointerAppend(std::string_view pointer, std::string_view key) {
  std::string out(pointer);
  out.reserve(out.size() + key.size() + 1);
  out += '/';
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

std::string jsonPointerAppend(std::string_view pointer, size_t index) {
  std::string out(pointer);
  out += '/';
  out += std::to_string(index);
  return out;
}

TextPosition textPositionOf(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  TextPosition position;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

std::string jsonSyntaxErrorLine(std::string_view file, std::string_view text, size_t byte, std::string_view message) {
  // The parser's message starts "[json.exception.parse_error.101] parse
  // error at line L, column C: "; the position is stated once, our way.
  size_t at = message.find("parse error");
  // If either marker is missing, the message is kept whole.
  size_t colon = at == std::string_view::npos ? std::string_view::npos : message.find(": ", at);
  std::string problem(colon == std::string_view::npos ? message : message.substr(colon + 2));
  if (!problem.starts_with("syntax error")) problem = "syntax error: " + problem;
  // Turns the 1-based count into an offset; 0 stays 0 instead of wrapping round.
  TextPosition position = textPositionOf(text, byte > 0 ? byte - 1 : 0);
  return std::string(file) + ":" + std::to_string(position.line) + ":" + std::to_string(position.column) + ": " +
         problem;
}

std::string jsonLocation(std::string_view file, std::string_view pointer) {
  std::string out(file);
  if (pointer.empty()) {
    out += " (top level)";
  } else {
    out += " at ";
    out += pointer;
  }
  return out;
}

}  // namespace engine
