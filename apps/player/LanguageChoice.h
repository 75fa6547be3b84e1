#pragma once
// Which language the game's tables are read in. In order: the --lang flag,
// else $ASHWOOD_LANG, else the system locale (the first set of LC_ALL,
// LC_MESSAGES, LANG). A language whose table folder is missing from the
// content pack falls back to Japanese, the game's default, with one log
// line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace player {

// The environment the choice reads; null or empty means unset.
struct LanguageEnvironment {
  const char* ashwoodLang = nullptr;
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;

  // The process's own environment.
  static LanguageEnvironment fromProcess();
};

// The game's language number (1 Japanese, 2 English, 3 Traditional Chinese)
// for a locale name: "ja*" Japanese; "zh_TW*", "zh_HK*", "zh_Hant*"
// Traditional Chinese; none, "C", "C.*" or "POSIX" the default, Japanese;
// any other English.
int languageFromLocale(std::string_view locale);

// The language to play: flag (already checked by the command line), else
// the environment, else the locale; then the folder check against the
// content pack at `assets`. An $ASHWOOD_LANG that is not eng, jp or ct is
// logged and ignored.
int chooseLanguage(std::optional<int> flag, const LanguageEnvironment& environment,
                   const std::filesystem::path& assets);

}  // namespace player
