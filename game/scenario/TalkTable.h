#pragma once
// A talk script or "TalkCommon" read into a grid, with checked cell reads.
// The header and every row must hold the 17 talk cells (TalkColumns). A table
// whose header is shorter fails when it is made; a short row fails only the
// step that reads a missing cell of it. Every fault writes one log line on the
// "scenario" channel naming the table, the row and the cell, then throws
// TableError.
#include <string>
#include <string_view>

#include "game/scenario/CellParse.h"
#include "game/scenario/CsvGrid.h"
#include "game/scenario/TalkColumns.h"

namespace game {

class TalkTable {
 public:
  TalkTable() = default;
  explicit TalkTable(CsvGrid grid);

  // Reads the resource (full path, "CsvEng/MainStory/1-1") with its header
  // line skipped.
  static TalkTable load(std::string_view resource);

  const CsvGrid& grid() const { return grid_; }
  const std::string& name() const { return grid_.name(); }
  int rows() const { return grid_.rows(); }
  bool containsRow(int row) const { return row >= 0 && row < grid_.rows(); }

  // The cell's text. A row outside the table or a cell missing from a short
  // row is a table fault.
  std::string_view cell(int row, int column) const;
  bool hasText(int row, int column) const { return !cell(row, column).empty(); }
  std::string_view searchTag(int row) const { return cell(row, TalkColumns::Index_SearchTag); }
  std::string_view nextTag(int row) const { return cell(row, TalkColumns::Index_NextTag); }

  // The cell parsed by `parser` (a function of the cell text giving a
  // CellParse<T>); a cell that does not parse is a table fault.
  template <class Parser>
  auto parse(int row, int column, Parser parser) const {
    auto result = parser(cell(row, column));
    if (!result) fault(row, column, result.reason());
    return std::move(result.value());
  }

  // Writes the one log line of a fault at [row, column] and throws TableError.
  [[noreturn]] void fault(int row, int column, std::string_view what) const;

 private:
  CsvGrid grid_;
};

// The log line and TableError of a table fault, for readers of other tables.
[[noreturn]] void raiseTableFault(const CsvGrid& grid, int row, int column, std::string_view what);

}  // namespace game
