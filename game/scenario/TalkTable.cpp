/*
 * Checks reads from a talk table and reports its faults in one form. The constructor tests the
 * header width once, while cell tests row, column and presence at each read. Both end in
 * raiseTableFault, which logs the place and reason and then throws the same line.
 */
#include "game/scenario/TalkTable.h"

#include "engine/core/Log.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"

namespace game {

namespace {

// "table NAME, row R, cell C"; without the row (or cell) when it is below 0.
std::string placeOf(const CsvGrid& grid, int row, int column) {
  if (row >= 0) return grid.where(row, column);
  std::string place = grid.where();
  if (column >= 0) place += ", cell " + std::to_string(column);
  return place;
}

}  // namespace

void raiseTableFault(const CsvGrid& grid, int row, int column, std::string_view what) {
  std::string line = placeOf(grid, row, column) + " ::: " + std::string(what);
  engine::Log::error("scenario", line);
  throw TableError(line, true);
}

TalkTable::TalkTable(CsvGrid grid) : grid_(std::move(grid)) {
  if (grid_.columns() < TalkColumns::kCount) {
    // Row and column -1 make placeOf name the table alone, as the fault belongs to no single cell.
    raiseTableFault(grid_, -1, -1,
                    "the header has " + std::to_string(grid_.columns()) + " cells, a talk table needs " +
                        std::to_string(TalkColumns::kCount));
  }
}

TalkTable TalkTable::load(std::string_view resource) { return TalkTable(CSVMethod::CSVLoad(resource, true)); }

std::string_view TalkTable::cell(int row, int column) const {
  // fault does not return, so each test protects the next one and the grid is read only with a
  // valid row and column.
  if (!containsRow(row)) fault(row, column, "no such row (the table has " + std::to_string(rows()) + ")");
  if (column < 0 || column >= grid_.columns()) fault(row, column, "no such column");
  CsvCell value = grid_.cell(row, column);
  if (value.isAbsent()) fault(row, column, "short row: the cell is missing");
  return value.text();
}

void TalkTable::fault(int row, int column, std::string_view what) const { raiseTableFault(grid_, row, column, what); }

}  // namespace game
