#pragma once
// The settings of the game that are configuration rather than content:
// the content pack's "settings" text file (settings.txt below the assets
// root, described in docs/settings.md), one "key = value" a line, with
// blank lines and lines starting with "#" ignored. A key without a value
// reads as "".
//
// A line without "=" is a fault of the file: it is logged with its line
// number and skipped. A pack without the file has no settings (one log
// line from the resource store).
#include <map>
#include <string>
#include <string_view>

namespace engine {
class ResourceStore;
}

namespace game {

class GameSettings {
 public:
  static constexpr std::string_view kResourcePath = "settings";
  // The number of walkthrough pages and the key of one ("walkthroughPage1"
  // to "walkthroughPage12").
  static constexpr int kWalkthroughPages = 12;
  static std::string walkthroughPageKey(int page);

  // Reads the pack's settings file.
  static GameSettings load(engine::ResourceStore& resources);
  // Reads settings text; `file` names it in log lines.
  static GameSettings parse(std::string_view text, std::string_view file);

  // The value of `key`; "" when the file does not set it.
  std::string value(std::string_view key) const;
  // The address of walkthrough page `page` (1 to 12); "" when unset.
  std::string walkthroughPage(int page) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace game
