/*
 * Turns the program's arguments into PlayerOptions and then settles where the content, the saved
 * data and the screenshots live. Parsing touches neither the disk nor the environment; it only
 * records what was given, leaving an optional empty for what was not. The resolve functions then
 * fill those gaps, with an explicit option ahead of every fallback. Environment values come in as
 * parameters, so the caller reads them and the choice depends on the arguments and the file
 * system.
 */
#include "apps/player/CommandLine.h"

#include "engine/prefs/PrefsStore.h"

namespace player {

namespace {

// A variable that is set but empty counts as unset. The null test must come first, since getenv
// gives null for an unknown name.
bool isSet(const char* variable) { return variable && *variable; }

}  // namespace

// The match is exact and case-sensitive; "all", which the usage text lists for lint, is refused
// here.
std::optional<int> languageFromCode(std::string_view code) {
  if (code == "jp") return 1;
  if (code == "eng") return 2;
  if (code == "ct") return 3;
  return std::nullopt;
}

// Stops at the first bad argument and returns no options, only the reason; on success the error is
// empty. When an option is repeated, the last value wins. The word "lint" is an unknown argument
// here, so it has to be handled before this call.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  PlayerOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--shot-every-talk") {
      options.shotEveryTalk = true;
      options.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    bool takesValue = arg == "--script" || arg == "--assets" || arg == "--prefs" || arg == "--lang" || arg == "--shots";
    if (!takesValue) return {std::nullopt, "unknown argument \"" + arg + "\""};
    // An empty value is refused like a missing one, so a path option that is set is never an empty
    // path.
    if (i + 1 >= args.size() || args[i + 1].empty()) return {std::nullopt, arg + " needs a value"};
    // Steps onto the value so that the loop does not read it as an option: in "--lang eng", i goes
    // from 0 to 1 here and the loop moves on to 2.
    const std::string& value = args[++i];
    if (arg == "--script") {
      options.script = value;
      options.headless = true;
    } else if (arg == "--shots") {
      options.shots = value;
      options.headless = true;
    } else if (arg == "--assets") {
      options.assets = value;
    } else if (arg == "--prefs") {
      options.prefs = value;
    } else {
      // Only --lang is left at this point, because takesValue let through just the five names.
      options.language = languageFromCode(value);
      if (!options.language) return {std::nullopt, "--lang takes eng, jp or ct, not \"" + value + "\""};
    }
  }
  return {options, {}};
}

std::string usageText() {
  return "usage: ashwood [--assets DIR] [--prefs FILE] [--lang eng|jp|ct]\n"
         "       ashwood --headless [--script FILE] [--shots DIR] [--shot-every-talk] [--assets DIR] [--prefs FILE]\n"
         "                [--lang eng|jp|ct]\n"
         "       ashwood lint [--assets DIR] [--lang eng|jp|ct|all]\n"
         "\n"
         "  --headless      play without a window, driven by a walkthrough script\n"
         "  --script FILE   the walkthrough script (default: the demo script in the assets)\n"
         "  --shots DIR     where screenshots go (default: ashwood-shots in the temporary folder)\n"
         "  --shot-every-talk  a numbered screenshot of every talk row shown and every scene change\n"
         "  --assets DIR    the content pack (default: assets next to the executable, $ASHWOOD_ASSETS, ./assets)\n"
         "  --prefs FILE    the saved-data file (default: $ASHWOOD_PREFS, else the per-user data folder)\n"
         "  --lang CODE     the game's language: eng, jp or ct\n"
         "  lint            checks the content pack's tables and templates (docs/authoring.md)\n"
         "With no display the game plays the demo script headless.\n";
}

// An explicit folder is returned without checking that it exists. The error_code overload keeps a
// folder that cannot be examined from throwing; it simply counts as absent.
std::filesystem::path resolveAssetsFolder(const PlayerOptions& options, const std::filesystem::path& exeFolder,
                                          const char* assetsVariable) {
  if (options.assets) return *options.assets;
  std::error_code ec;
  // Without the empty test, an unknown executable folder would turn into the relative path
  // "assets" and win over the variable.
  if (!exeFolder.empty() && std::filesystem::is_directory(exeFolder / "assets", ec)) return exeFolder / "assets";
  if (isSet(assetsVariable)) return assetsVariable;
  return "assets";
}

std::filesystem::path resolvePrefsFile(const PlayerOptions& options, const char* prefsVariable) {
  if (options.prefs) return *options.prefs;
  if (isSet(prefsVariable)) return prefsVariable;
  return engine::PrefsStore::defaultPath();
}

std::filesystem::path resolveShotsFolder(const PlayerOptions& options) {
  if (options.shots) return *options.shots;
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  // With no usable temporary folder the error is swallowed and a fixed one takes its place, so a
  // path always comes back.
  if (ec) temp = "/tmp";
  return temp / "ashwood-shots";
}

// Relies on Linux's /proc. Where the link cannot be read the result is empty, which
// resolveAssetsFolder takes as a sign to skip that place.
std::filesystem::path executableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace player
