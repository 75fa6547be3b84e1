#pragma once
// Resource paths: names below the assets root without extension, segments
// separated by "/", case-sensitive ("CsvEng/TalkCommon", "SE/door"). A path
// that could name anything outside the root is refused before the file
// system is asked: absolute paths, "." or ".." segments, empty segments
// ("a//b", a trailing "/"), backslashes and NUL characters.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why the path is refused, or nothing when it is a valid resource path.
std::optional<std::string> resourcePathProblem(std::string_view path);

// The last segment of a path, which names the resource itself
// ("bg/bg04/bg04" -> "bg04").
std::string resourceName(std::string_view path);

// The path quoted for log lines, with control characters made visible
// ("a\0b" -> "a\\0b").
std::string quoteResourcePath(std::string_view path);

}  // namespace engine
