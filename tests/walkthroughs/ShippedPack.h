#pragma once
// A copy of the shipped content pack in a scratch folder, with tables and
// pictures a test adds (the shipped pack has no story tables yet). The
// folder goes with the object.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "apps/player/HeadlessPlayer.h"

namespace walkthroughs {

namespace fs = std::filesystem;

// The header line of a talk script (and of "TalkCommon").
inline constexpr const char* kTalkHeader =
    "Serif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\tdisplayEffect\tSE\tBGM\t"
    "FadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n";

// One talk row of 17 cells from the cells given by column number.
inline std::string talkRow(const std::map<int, std::string>& cells) {
  std::string row;
  for (int column = 0; column < 17; ++column) {
    if (column > 0) row += '\t';
    auto found = cells.find(column);
    if (found != cells.end()) row += found->second;
  }
  return row + "\n";
}

class ShippedPack {
 public:
  explicit ShippedPack(const std::string& name)
      : root_(fs::temp_directory_path() / ("ashwood-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::copy(fs::path(ASHWOOD_SOURCE_DIR) / "assets", root_, fs::copy_options::recursive);
  }
  ~ShippedPack() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ShippedPack(const ShippedPack&) = delete;
  ShippedPack& operator=(const ShippedPack&) = delete;

  const fs::path& root() const { return root_; }

  void write(const fs::path& relative, const std::string& text) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Plays the walkthrough `script` headless on this pack, with its saved data
  // and screenshots in the pack's folder; gives the run's exit code.
  int play(const fs::path& script, std::ostream& out, std::optional<int> language = std::nullopt) const {
    player::HeadlessRun run;
    run.game.language = language;
    run.game.assets = root_;
    run.game.prefs = root_ / "prefs.sqlite";
    run.script = script;
    run.shots = root_ / "shots";
    return player::runHeadless(std::move(run), out);
  }
  // A plain rectangle picture.
  void writePicture(const fs::path& relative, int width, int height, const char* fill) const {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    write(relative, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\"><rect width=\"" +
                        w + "\" height=\"" + h + "\" fill=\"" + fill + "\"/></svg>\n");
  }

 private:
  fs::path root_;
};

}  // namespace walkthroughs
