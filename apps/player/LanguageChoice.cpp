/*
 * Settles on a language number in two stages: requestedLanguage takes the first source that gives
 * an answer, then chooseLanguage checks that the content pack has a folder for it. The environment
 * comes in as a plain struct, so the rules can run on values other than the process's own. A
 * request that cannot be met ends in a warning and a fallback, not in a failure.
 */
#include "apps/player/LanguageChoice.h"

#include <cstdlib>

#include "apps/player/CommandLine.h"
#include "engine/core/Log.h"
#include "game/app/GlobalData.h"

namespace player {

namespace {

constexpr int kDefaultLanguage = static_cast<int>(game::enumLanguage::Japanese);

bool isSet(const char* variable) { return variable && *variable; }

const char* firstSetLocale(const LanguageEnvironment& environment) {
  // The list order is the precedence, and a variable set to an empty text is passed over: an empty
  // LC_ALL with LANG=ja_JP yields "ja_JP".
  for (const char* value : {environment.lcAll, environment.lcMessages, environment.lang}) {
    if (isSet(value)) return value;
  }
  return nullptr;
}

bool languageFolderExists(int language, const std::filesystem::path& assets) {
  std::string_view folder = game::GlobalData::CsvFolderFor(static_cast<game::enumLanguage>(language));
  // Removing a suffix from an empty view is undefined, so this relies on a non-empty folder name
  // for the language.
  folder.remove_suffix(1);  // the trailing "/"
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  return std::filesystem::is_directory(assets / folder, ec);
}

int requestedLanguage(std::optional<int> flag, const LanguageEnvironment& environment) {
  if (flag) return *flag;
  if (isSet(environment.ashwoodLang)) {
    if (std::optional<int> fromVariable = languageFromCode(environment.ashwoodLang)) return *fromVariable;
    engine::Log::warning("app", std::string("ASHWOOD_LANG >> \"") + environment.ashwoodLang +
                                    "\" is not eng, jp or ct; the locale decides");
  }
  const char* locale = firstSetLocale(environment);
  return locale ? languageFromLocale(locale) : kDefaultLanguage;
}

}  // namespace

LanguageEnvironment LanguageEnvironment::fromProcess() {
  // The pointers belong to the process environment, and a later setenv may invalidate them.
  return {std::getenv("ASHWOOD_LANG"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

int languageFromLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return kDefaultLanguage;
  if (locale.starts_with("ja")) return static_cast<int>(game::enumLanguage::Japanese);
  // Other Chinese locales, such as zh_CN, match none of these and end up as English.
  for (std::string_view traditional : {"zh_TW", "zh_HK", "zh_Hant"}) {
    if (locale.starts_with(traditional)) return static_cast<int>(game::enumLanguage::ChineseTraditional);
  }
  return static_cast<int>(game::enumLanguage::English);
}

int chooseLanguage(std::optional<int> flag, const LanguageEnvironment& environment,
                   const std::filesystem::path& assets) {
  int language = requestedLanguage(flag, environment);
  // The default skips the folder test because there is nothing further to fall back to.
  if (language != kDefaultLanguage && !languageFolderExists(language, assets)) {
    std::string_view folder = game::GlobalData::CsvFolderFor(static_cast<game::enumLanguage>(language));
    engine::Log::warning("app", "language folder missing >> " + (assets / folder).string() +
                                    " ::: playing in Japanese");
    return kDefaultLanguage;
  }
  return language;
}

}  // namespace player
