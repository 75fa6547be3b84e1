/*
 * Parses JSON text and turns each way the parse can fail into one log line and an empty result.
 * The nesting is measured on the raw text before the parser runs, so a document that is too deep
 * is never built. Exceptions from the parser end here: syntax errors are worded by
 * jsonSyntaxErrorLine, and an overflowing number is located by searching the text for it.
 */
#include "engine/resources/JsonDocument.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/JsonLocation.h"

namespace engine {

namespace {

std::string lineAt(std::string_view file, std::string_view text, size_t offset, std::string_view problem) {
  const TextPosition position = textPositionOf(text, offset);
  return std::string(file) + ":" + std::to_string(position.line) + ":" + std::to_string(position.column) + ": " +
         std::string(problem);
}

// Where the nesting first goes deeper than kMaxJsonDepth, or npos. Brackets
// inside strings do not count.
size_t tooDeepAt(std::string_view text) {
  // Kinds of bracket are not matched against each other, and a stray closing one does not take the
  // depth below 0; such text is left for the parser to refuse.
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (inString) {
      if (ch == '\\') {
        // Skips the escaped character, so that \" does not end the string.
        ++i;
      } else if (ch == '"') {
        inString = false;
      }
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      // With a limit of 256, the 256th open bracket still passes and the 257th is reported.
      if (++depth > kMaxJsonDepth) return i;
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

// The parser names the number ("number overflow parsing '1e400'") but not
// where it stands: the first place the same text stands as a number.
size_t numberAt(std::string_view text, std::string_view message) {
  const size_t open = message.find('\'');
  const size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
  if (close == std::string_view::npos) return std::string_view::npos;
  const std::string_view number = message.substr(open + 1, close - open - 1);
  for (size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
    // A match that continues a longer number is passed over: "1e400" inside "21e400" is preceded
    // by a digit.
    const bool startsNumber = at == 0 || std::string_view("-+0123456789.eE").find(text[at - 1]) == std::string_view::npos;
    if (startsNumber) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<nlohmann::json> parseJsonDocument(std::string_view file, std::string_view text, std::string_view channel) {
  if (const size_t at = tooDeepAt(text); at != std::string_view::npos) {
    Log::error(channel, lineAt(file, text, at,
                               "nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects"));
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    Log::error(channel, jsonSyntaxErrorLine(file, text, error.byte, error.what()));
  } catch (const nlohmann::json::out_of_range& error) {
    const std::string_view message = error.what();
    const size_t at = numberAt(text, message);
    // Drops the bracketed exception id at the front of the message; the 2 skips the "]" and the
    // space after it. Without a "]" the message is kept whole.
    const std::string problem = "a number too large for a double (" +
                                std::string(message.substr(message.find(']') == std::string_view::npos
                                                               ? 0
                                                               : message.find(']') + 2)) +
                                ")";
    Log::error(channel, at == std::string_view::npos ? std::string(file) + ": " + problem
                                                     : lineAt(file, text, at, problem));
  } catch (const nlohmann::json::exception& error) {
    Log::error(channel, std::string(file) + ": unreadable JSON: " + error.what());
  }
  return std::nullopt;
}

}  // namespace engine
