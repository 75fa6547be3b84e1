#pragma once
// The scenario linter: reads every table of the chosen language folders and
// every template and scene of a content pack with the game's own readers,
// and reports each fault with its place (LintReport). `ashwood lint` runs
// it; so do the tests and CI.
//
// Checked per language folder: talk rows shorter than the format; duplicate
// keys of a command index; next tags, jumps and answer commands naming a
// talk found nowhere; speakers missing from "CharaData" and colours that do
// not parse; fade specs, damage values, questions, stills and background
// options the cell grammar rejects; views, stills, portraits and sounds
// with no file; background options a view does not have; questions whose
// next tag does not begin with "q" or whose answers and next tags differ
// in count; item ids without a row in "ItemExplain"; lines that overflow the
// talk window; what each stage script declares it relies on. Across
// language folders: talk tables that differ in presence, row count or
// search tags. Templates: whatever the template loader reports, the
// pictures, sounds, atlases and nested templates they name with no file in
// the pack, and common-text keys that a language's "Common_Popup" and
// "Common_Button" lack.
#include <filesystem>
#include <optional>
#include <string>

#include "apps/player/lint/LintReport.h"

namespace game {
class StageScriptRegistry;
}

namespace player {

struct LintOptions {
  std::filesystem::path assets = "assets";
  // The game's language number; nothing checks every language folder the
  // pack has.
  std::optional<int> language;
  // The stage scripts whose declarations are checked; null: the game's own
  // (StageScriptRegistry::instance(), filled by the game's registration).
  const game::StageScriptRegistry* scripts = nullptr;
};

struct LintResult {
  LintReport report;
  std::string checked;  // what was read, for the summary line
};

LintResult lintContent(const LintOptions& options);

// `ashwood lint [--assets DIR] [--lang eng|jp|ct|all]`: prints the report
// and returns 0 when clean, 1 on any fault, 2 on a usage error. `scripts`
// as in LintOptions.
int runLintCommand(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets,
                   const game::StageScriptRegistry* scripts = nullptr);

}  // namespace player
