#pragma once
// Text helpers: composite formatting, pieces, case, searches, addresses and
// colours written as hexadecimal.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game::util {

// Composite formatting: "{0}", "{1}" ... replaced by the arguments; "{{" and
// "}}" stand for "{" and "}". An index without an argument fails.
std::string Fmt(std::string_view format, const std::vector<std::string>& arguments);
inline std::string Interpolate(std::string_view format, const std::vector<std::string>& arguments) {
  return Fmt(format, arguments);
}

// The last n characters (bytes); more than the text holds fails.
std::string Last(std::string_view text, size_t n);

inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
inline bool HasValue(const std::optional<std::string>& text) { return !IsNullOrEmpty(text); }

// Lower-cased words joined by "_", a word starting at every capital letter
// that follows at least one character: "PlayerName" -> "player_name".
std::string SnakeCase(std::string_view text);
// The first character in capitals, the rest unchanged.
std::string Capitalize(std::string_view text);
// Every piece between a start marker and the next end marker.
std::vector<std::string> ExtractFromString(std::string_view text, std::string_view start, std::string_view end);
// Removes up to `length` characters at `index` (never past the end) and
// inserts the replacement there.
std::string ReplaceAt(std::string_view text, size_t index, size_t length, std::string_view replacement);
// Every position of `part`, searching on after each whole match; none for
// an empty part.
std::vector<size_t> AllIndexesOf(std::string_view text, std::string_view part);
// a without trailing "/" + "/" + b without leading "/"; either side empty
// gives the other.
std::string URLCombine(std::string_view a, std::string_view b);
// A colour from "RRGGBB" or "RRGGBBAA", with or without "#"; nothing for
// any other text.
std::optional<engine::Color> ToColor(std::string_view text);

}  // namespace game::util
