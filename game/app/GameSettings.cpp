#include "game/app/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

namespace game {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string GameSettings::walkthroughPageKey(int page) { return "walkthroughPage" + std::to_string(page); }

GameSettings GameSettings::load(engine::ResourceStore& resources) {
  auto text = resources.loadText(kResourcePath);
  if (!text) return {};
  return parse(text->text, text->file);
}

GameSettings GameSettings::parse(std::string_view text, std::string_view file) {
  GameSettings settings;
  int lineNumber = 0;
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(begin, end - begin));
    ++lineNumber;
    begin = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
    if (key.empty()) {
      engine::Log::error("settings", std::string(file) + ":" + std::to_string(lineNumber) +
                                         ": not a \"key = value\" line; the line is skipped");
      continue;
    }
    settings.values_[std::string(key)] = std::string(trimmed(line.substr(equals + 1)));
  }
  return settings;
}

std::string GameSettings::value(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

std::string GameSettings::walkthroughPage(int page) const { return value(walkthroughPageKey(page)); }

}  // namespace game
