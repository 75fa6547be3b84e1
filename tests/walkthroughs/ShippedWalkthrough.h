#pragma once
// Plays a walkthrough script on the shipped content pack, with saved data
// and screenshots in a scratch folder that goes when the result does.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "apps/player/HeadlessPlayer.h"

namespace walkthroughs {

struct ShippedRun {
  int exitCode = 0;
  std::string output;
  std::filesystem::path scratch;

  ShippedRun() = default;
  ShippedRun(ShippedRun&&) = default;
  ShippedRun& operator=(ShippedRun&&) = default;
  ~ShippedRun() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
  }
  bool shotWritten(const std::string& name) const { return std::filesystem::exists(scratch / "shots" / name); }
};

// Runs `script`, a path below the repository, in the game's language
// `language` (1 Japanese, 2 English; none: the usual choice), with a
// screenshot of every talk row and scene change when `shotEveryTalk`.
inline ShippedRun playShipped(const std::filesystem::path& script, const std::string& scratchName,
                              std::optional<int> language = std::nullopt, bool shotEveryTalk = false) {
  namespace fs = std::filesystem;
  ShippedRun result;
  result.scratch = fs::temp_directory_path() / ("ashwood-" + scratchName + "-" + std::to_string(::getpid()));
  fs::remove_all(result.scratch);
  player::HeadlessRun run;
  run.game.assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  run.game.prefs = result.scratch / "prefs.sqlite";
  run.game.language = language;
  run.script = fs::path(ASHWOOD_SOURCE_DIR) / script;
  run.shots = result.scratch / "shots";
  run.shotEveryTalk = shotEveryTalk;
  std::ostringstream out;
  result.exitCode = player::runHeadless(std::move(run), out);
  result.output = out.str();
  return result;
}

}  // namespace walkthroughs
