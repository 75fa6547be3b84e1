#pragma once
// The one reader of the pack's JSON files (templates, scenes, atlases): the
// text parsed into a document, or nothing after one log line on `channel`
// naming the file, the line and column, and the fault. Besides syntax
// errors it refuses what the readers after it cannot take:
// - nesting deeper than kMaxJsonDepth arrays and objects (the template
//   reader and the error messages walk the document recursively);
// - a number too large for a double ("1e400").
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far beyond any template (each object of a template's tree takes two levels:
// the object and its "children" array), far below what the stack takes.
constexpr size_t kMaxJsonDepth = 256;

std::optional<nlohmann::json> parseJsonDocument(std::string_view file, std::string_view text, std::string_view channel);

}  // namespace engine
