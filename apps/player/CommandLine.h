#pragma once
// The command line of the `ashwood` executable:
//
//   ashwood [--assets DIR] [--prefs FILE] [--lang eng|jp|ct]
//   ashwood --headless [--script FILE] [--shots DIR] [--shot-every-talk]
//           [--assets DIR] [--prefs FILE] [--lang eng|jp|ct]
//   ashwood lint [--assets DIR] [--lang eng|jp|ct|all]
//
// --script, --shots and --shot-every-talk imply --headless. Without --script the headless
// player plays the built-in demo script (demo/demo.walk in the assets).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

struct PlayerOptions {
  bool headless = false;
  bool help = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> prefs;
  std::optional<std::filesystem::path> shots;
  bool shotEveryTalk = false;
  std::optional<int> language;
};

struct ParsedCommandLine {
  std::optional<PlayerOptions> options;
  std::string error;  // why the arguments were refused
};

// The value of --lang as the game's language number: "jp" 1, "eng" 2,
// "ct" 3; nullopt for anything else.
std::optional<int> languageFromCode(std::string_view code);

// Reads the arguments after the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// Where the content pack is: --assets; else the "assets" folder next to the
// executable when it exists; else $ASHWOOD_ASSETS when set; else ./assets.
std::filesystem::path resolveAssetsFolder(const PlayerOptions& options, const std::filesystem::path& executableFolder,
                                          const char* assetsVariable);
// The store's file: --prefs; else $ASHWOOD_PREFS when set; else the
// per-user default (PrefsStore::defaultPath()).
std::filesystem::path resolvePrefsFile(const PlayerOptions& options, const char* prefsVariable);
// Where headless screenshots go: --shots, else ashwood-shots in the
// system's temporary folder.
std::filesystem::path resolveShotsFolder(const PlayerOptions& options);
// The folder of the running executable ("" when it cannot be told).
std::filesystem::path executableFolder();

}  // namespace player
