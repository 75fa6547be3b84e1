#include "game/scenario/CsvGrid.h"

#include <algorithm>

#include "game/scenario/TableError.h"

namespace game {

CsvGrid::CsvGrid(const CsvGrid& other)
    : name_(other.name_), buffer_(other.buffer_), rows_(other.rows_), columns_(other.columns_) {
  const size_t count = static_cast<size_t>(rows_) * static_cast<size_t>(columns_);
  if (other.cells_) {
    cells_ = std::make_unique_for_overwrite<Span[]>(count);
    std::copy(other.cells_.get(), other.cells_.get() + count, cells_.get());
  }
}

CsvGrid& CsvGrid::operator=(const CsvGrid& other) {
  if (this != &other) *this = CsvGrid(other);
  return *this;
}

CsvCell CsvGrid::cell(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    throw TableError(where(row, column) + ": outside the grid of " + std::to_string(rows_) + " rows and " +
                     std::to_string(columns_) + " columns");
  }
  const Span& span = cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
  if (span.offset == Span::kAbsent) return CsvCell();
  return CsvCell(std::string_view(buffer_).substr(span.offset, span.length));
}

std::string CsvGrid::where(int row, int column) const {
  std::string out = "table " + (name_.empty() ? std::string("(text)") : name_);
  if (row >= 0 || column >= 0) out += ", row " + std::to_string(row);
  if (column >= 0) out += ", cell " + std::to_string(column);
  return out;
}

}  // namespace game
