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
// A table beyond the bytes or cells of its Limits fails with a TableError.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/resources/TextBuffer.h"
#include "game/scenario/CsvGrid.h"

namespace game {

// What one table may cost. The text is kept whole; the index costs 8 bytes
// a row (and 4 a cell in very wide rows), so the text bounds the memory and
// the cells bound the work of the readers that walk every cell. Both admit
// a talk script of 100 MB and 1.8 million rows several times over.
struct CsvGridLimits {
  static constexpr size_t kMaxBytes = size_t{512} << 20;
  static constexpr size_t kMaxCells = size_t{128} << 20;
  size_t bytes = kMaxBytes;
  size_t cells = kMaxCells;  // over all lines read, the header included
};

// A TableError when a table of `bytes` is beyond `limit`; `place` names the
// table ("table CsvEng/TalkCommon").
void requireTableBytes(std::string_view place, size_t bytes, size_t limit = CsvGridLimits::kMaxBytes);

class CsvGridBuilder {
 public:
  using Limits = CsvGridLimits;

  // The grid keeps the text (shared, not copied).
  static CsvGrid split(engine::TextBuffer text, bool skipFirstLine, std::string_view tableName, Limits limits = {});
  static CsvGrid split(std::string text, bool skipFirstLine, std::string_view tableName, Limits limits = {}) {
    return split(engine::TextBuffer(std::move(text)), skipFirstLine, tableName, limits);
  }
  // TAB when the line holds one, else the comma.
  static char chooseSeparator(std::string_view firstLine);
};

}  // namespace game
