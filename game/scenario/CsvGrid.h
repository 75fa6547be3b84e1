#pragma once
// A rectangular grid of text cells read from one table, addressed as
// [row, column] from 0. The table's text is kept as read (one shared buffer,
// no copy) and the grid indexes it by lines: each row is the span of its
// line, and a cell is found by walking the line's separators. That keeps the
// index far smaller than the text: 8 bytes a row, however many cells it has.
// Rows wider than kScannedCells also keep where each cell begins, so that
// reading a cell of a very wide row does not walk the whole line.
// Reading outside the grid is a table fault (TableError naming the table).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TextBuffer.h"
#include "game/scenario/CsvCell.h"

namespace game {

class CsvGrid {
 public:
  // Rows of up to this many cells are walked on each read.
  static constexpr int kScannedCells = 32;

  int rows() const { return static_cast<int>(lines_.size()); }
  int columns() const { return columns_; }
  // The resource the grid was read from ("" for text split directly).
  const std::string& name() const { return name_; }

  CsvCell cell(int row, int column) const;
  CsvCell operator()(int row, int column) const { return cell(row, column); }
  // The cell's text; "" when absent.
  std::string_view text(int row, int column) const { return cell(row, column).text(); }
  bool isAbsent(int row, int column) const { return cell(row, column).isAbsent(); }
  bool hasText(int row, int column) const { return cell(row, column).hasText(); }

  // "table NAME" or "table NAME, row R, cell C", for error texts.
  std::string where(int row = -1, int column = -1) const;

  // What the index takes beside the text, in bytes (for the table bound and
  // the memory figures of the benchmarks).
  size_t indexBytes() const;

 private:
  friend class CsvGridBuilderRun;
  friend class CsvGridBuilder;

  // A row's line in the text: [begin, end), without its line break.
  struct Line {
    uint32_t begin;
    uint32_t end;
  };
  // A row wider than kScannedCells: its cells begin at cellStarts_[first..].
  struct WideRow {
    uint32_t row;
    uint32_t first;
    uint32_t count;
  };

  CsvCell scannedCell(const Line& line, int column) const;
  CsvCell indexedCell(const WideRow& wide, const Line& line, int column) const;

  std::string name_;
  engine::TextBuffer buffer_;
  std::vector<Line> lines_;
  std::vector<WideRow> wideRows_;  // by ascending row
  std::vector<uint32_t> cellStarts_;
  int columns_ = 0;
  char separator_ = ',';
};

}  // namespace game
