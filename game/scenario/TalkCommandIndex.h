#pragma once
// The command index of a talk table: search-tag key -> row (0 = first row
// after the header). TalkManager keeps one for the stage's script
// (`AdvCommandList`) and one for "TalkCommon" (`AdvCommandListCommon`).
//
// Keys, walking the rows in order with an "open block" that starts as "":
// - script: a tag beginning with "s", "t", "q" or "T" is its own key and
//   opens a block; a tag beginning with "e" is keyed tag + open block ("e"
//   under "s3" is "es3"); any other tag is its own key.
// - "TalkCommon": only "s" and "t" open a block; an end tag of exactly two
//   characters beginning with "e" is keyed tag + open block ("e1" under
//   "s-look" is "e1s-look"); any other tag, a bare "e" included, is its own
//   key, so shared talks end on "e" + one character to stay apart. Row 0 is not entered: a tag there is reported once and the
//   load goes on.
// A key met twice fails the build (one log line naming both rows).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/scenario/TalkTable.h"

namespace game {

class TalkCommandIndex {
 public:
  enum class Kind { Script, Common };

  // The key of one search tag and the open block after it.
  struct KeyStep {
    std::string key;
    std::string openBlock;
  };

  static KeyStep scriptKey(std::string_view tag, std::string_view openBlock);
  static KeyStep commonKey(std::string_view tag, std::string_view openBlock);

  // Builds the index of `table`. Faults (a duplicate key, a short row
  // without its search tag cell) throw TableError after one log line.
  static TalkCommandIndex build(const TalkTable& table, Kind kind);

  // The row of `key`, or -1.
  int find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) >= 0; }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const std::map<std::string, int, std::less<>>& entries() const { return rows_; }

 private:
  std::map<std::string, int, std::less<>> rows_;
};

}  // namespace game
