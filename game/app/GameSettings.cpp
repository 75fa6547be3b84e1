/*
 * Turns settings text into a key-to-value map and answers lookups from it. load fetches the text
 * and hands it to parse, which trims each line, skips blanks and comments and splits the rest at
 * the first equals sign. When the text cannot be loaded the map is empty, and each lookup gives an
 * empty string.
 */
#include "game/app/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/util/StringUtil.h"

namespace game {

std::string GameSettings::walkthroughPageKey(int page) { return "walkthroughPage" + std::to_string(page); }

GameSettings GameSettings::load(engine::ResourceStore& resources) {
  auto text = resources.loadText(kResourcePath);
  if (!text) return {};
  return parse(text->text(), text->file);
}

GameSettings GameSettings::parse(std::string_view text, std::string_view file) {
  GameSettings settings;
  int lineNumber = 0;
  for (std::string_view raw : util::split(text, '\n')) {
    const std::string_view line = util::trim(raw);
    // Counted before any line is skipped, so the logged number matches the line in the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : util::trim(line.substr(0, equals));
    // Catches a line without "=" and also one such as "= 5", whose key is empty.
    if (key.empty()) {
      engine::Log::error("settings", std::string(file) + ":" + std::to_string(lineNumber) +
                                         ": not a \"key = value\" line; the line is skipped");
      continue;
    }
    // A later line with the same key replaces the earlier one. "a = b = c" stores "b = c" under
    // "a".
    settings.values_[std::string(key)] = std::string(util::trim(line.substr(equals + 1)));
  }
  return settings;
}

std::string GameSettings::value(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

std::string GameSettings::walkthroughPage(int page) const { return value(walkthroughPageKey(page)); }

}  // namespace game
