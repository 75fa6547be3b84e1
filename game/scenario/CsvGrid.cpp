/*
 * Reads cells out of the kept text by offset, without copying them. A read checks the bounds, then
 * takes one of two ways: rows listed in wideRows_ use their stored cell starts, the others are
 * walked from the start of the line. Both ways give an absent cell when the line ends early, and
 * the views they return point into the grid's buffer.
 */
#include "game/scenario/CsvGrid.h"

#include <algorithm>
#include <cstring>

#include "game/scenario/TableError.h"

namespace game {

CsvCell CsvGrid::cell(int row, int column) const {
  if (row < 0 || row >= rows() || column < 0 || column >= columns_) {
    throw TableError(where(row, column) + ": outside the grid of " + std::to_string(rows()) + " rows and " +
                     std::to_string(columns_) + " columns");
  }
  const Line& line = lines_[static_cast<size_t>(row)];
  if (!wideRows_.empty()) {
    // The search gives the first wide row not below this one, which may be a later row, hence the
    // equality test after it.
    auto wide = std::lower_bound(wideRows_.begin(), wideRows_.end(), static_cast<uint32_t>(row),
                                 [](const WideRow& w, uint32_t r) { return w.row < r; });
    if (wide != wideRows_.end() && wide->row == static_cast<uint32_t>(row)) return indexedCell(*wide, line, column);
  }
  return scannedCell(line, column);
}

CsvCell CsvGrid::scannedCell(const Line& line, int column) const {
  const char* p = buffer_.text().data() + line.begin;
  const char* const end = buffer_.text().data() + line.end;
  for (int c = 0; c < column; ++c) {
    const void* separator = std::memchr(p, separator_, static_cast<size_t>(end - p));
    // For column 2, "a,b" runs out of separators here and is absent, while "a,b," reaches its end
    // and gives an empty cell.
    if (!separator) return CsvCell();  // the line ends before the cell: absent
    p = static_cast<const char*>(separator) + 1;
  }
  const void* separator = std::memchr(p, separator_, static_cast<size_t>(end - p));
  const char* to = separator ? static_cast<const char*>(separator) : end;
  return CsvCell(std::string_view(p, static_cast<size_t>(to - p)));
}

CsvCell CsvGrid::indexedCell(const WideRow& wide, const Line& line, int column) const {
  const uint32_t c = static_cast<uint32_t>(column);
  if (c >= wide.count) return CsvCell();
  const uint32_t begin = cellStarts_[wide.first + c];
  // A cell ends one byte (its separator) before the next begins.
  const uint32_t end = c + 1 < wide.count ? cellStarts_[wide.first + c + 1] - 1 : line.end;
  return CsvCell(buffer_.text().substr(begin, end - begin));
}

std::string CsvGrid::where(int row, int column) const {
  std::string out = "table " + (name_.empty() ? std::string("(text)") : name_);
  // A column without a row still prints the row, as "row -1".
  if (row >= 0 || column >= 0) out += ", row " + std::to_string(row);
  if (column >= 0) out += ", cell " + std::to_string(column);
  return out;
}

size_t CsvGrid::indexBytes() const {
  return lines_.capacity() * sizeof(Line) + wideRows_.capacity() * sizeof(WideRow) +
         cellStarts_.capacity() * sizeof(uint32_t);
}

}  // namespace game
