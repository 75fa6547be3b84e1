/*
 * Cuts an album entry's text into pages at "?", and one page into its optional sound and its
 * layers; both cuts share one splitter.
 */
#include "game/screens/ArtData.h"

namespace game {

namespace {

// Empty parts are kept: "a++b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return parts;
}

}  // namespace

std::vector<std::string> ArtData::Pages() const { return splitAt(Images, '?'); }

ArtPage ArtPage::Parse(std::string_view page) {
  ArtPage parsed;
  std::string_view picture = page;
  if (const size_t semicolon = page.find(';'); semicolon != std::string_view::npos) {
    parsed.sound = std::string(page.substr(0, semicolon));
    picture = page.substr(semicolon + 1);
  }
  parsed.layers = splitAt(picture, '+');
  return parsed;
}

}  // namespace game
