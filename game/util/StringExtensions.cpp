/*
 * Builds new strings, lists and values from the given views without changing them or keeping state
 * between calls. Text is handled byte by byte. Failure is reported in two ways: formatting, taking
 * a tail and replacing throw standard exceptions, while the searches return an empty list and
 * colour parsing an empty optional.
 */
#include "game/util/StringExtensions.h"

#include <cctype>
#include <stdexcept>

namespace game::util {

std::string Fmt(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{{0}}}" with the argument "x" gives
    // "{x}". A single "}" outside a placeholder is copied as it stands.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("Input string was not in a correct format.");
    const std::string_view inside = format.substr(i + 1, close - i - 1);
    size_t index = 0;
    // Only decimal digits may stand between the braces, so "{}" and "{0:N2}" are both rejected.
    bool digits = !inside.empty();
    for (char d : inside) {
      if (!std::isdigit(static_cast<unsigned char>(d))) digits = false;
      else index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!digits || index >= arguments.size()) throw std::invalid_argument("Input string was not in a correct format.");
    out += arguments[index];
    // Leaves i on the closing brace; the loop's increment then steps past it.
    i = close;
  }
  return out;
}

std::string Last(std::string_view text, size_t n) {
  if (n > text.size()) {
    throw std::out_of_range("Cannot return more characters than exist in the string (wanted " + std::to_string(n) +
                            " string contains " + std::to_string(text.size()));
  }
  return std::string(text.substr(text.size() - n));
}

std::string SnakeCase(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Each capital counts by itself, so "HTTPServer" becomes "h_t_t_p_server".
    if (std::isupper(c) && i > 0) out += '_';
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

std::string Capitalize(std::string_view text) {
  std::string out(text);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::vector<std::string> ExtractFromString(std::string_view text, std::string_view start, std::string_view end) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    const size_t open = text.find(start, from);
    if (open == std::string_view::npos) break;
    const size_t pieceAt = open + start.size();
    const size_t close = text.find(end, pieceAt);
    if (close == std::string_view::npos) break;
    pieces.emplace_back(text.substr(pieceAt, close - pieceAt));
    // Searching resumes after the end marker, so pieces do not overlap. A start marker with no end
    // marker after it adds nothing and ends the search.
    from = close + end.size();
  }
  return pieces;
}

std::string ReplaceAt(std::string_view text, size_t index, size_t length, std::string_view replacement) {
  std::string out(text);
  if (index > out.size()) throw std::out_of_range("index is past the end of the text");
  // The length is cut to what remains after index; an index equal to the text's size therefore
  // appends the replacement.
  out.replace(index, std::min(length, out.size() - index), replacement);
  return out;
}

std::vector<size_t> AllIndexesOf(std::string_view text, std::string_view part) {
  std::vector<size_t> found;
  if (part.empty()) return found;
  // Matches do not overlap: "aa" in "aaaa" is found at 0 and 2.
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
    found.push_back(at);
  }
  return found;
}

std::string URLCombine(std::string_view a, std::string_view b) {
  // Emptiness is tested before the slashes are stripped, so "a" with "/" still gives "a/".
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  while (!a.empty() && a.back() == '/') a.remove_suffix(1);
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  return std::string(a) + "/" + std::string(b);
}

std::optional<engine::Color> ToColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so a six-digit text, which fills only three channels, gives an opaque
  // colour.
  int channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int value = 0;
    for (char c : text.substr(i * 2, 2)) {
      const auto u = static_cast<unsigned char>(c);
      if (!std::isxdigit(u)) return std::nullopt;
      // Each digit shifts the earlier one up by 16: "F0" gives 15, then 15 * 16 + 0 = 240. Upper
      // and lower case are both accepted.
      value = value * 16 + (std::isdigit(u) ? u - '0' : std::tolower(u) - 'a' + 10);
    }
    channels[i] = value;
  }
  return engine::Color::rgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace game::util
