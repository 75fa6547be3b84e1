#pragma once
// Splits a table's whole text into a CsvGrid:
// - lines end at every CR and every LF; empty pieces are dropped, so blank
//   lines, CR LF and LF CR all vanish (a line of blanks stays a line);
// - the separator is TAB when the first line holds one, else the comma,
//   chosen once for the whole table; quote characters have no meaning;
// - the first line's cell count fixes the columns, also when it is skipped;
// - a shorter line leaves the rest of its row absent; a longer line writes
//   the diagnostic lines "x:" row, "y:" first cell that does not fit and
//   "st[j]:" for each of its cells, then fails with a TableError.
#include <string>
#include <string_view>

#include "game/scenario/CsvGrid.h"

namespace game {

class CsvGridBuilder {
 public:
  static CsvGrid split(std::string text, bool skipFirstLine, std::string_view tableName);
  // TAB when the line holds one, else the comma.
  static char chooseSeparator(std::string_view firstLine);
};

}  // namespace game
