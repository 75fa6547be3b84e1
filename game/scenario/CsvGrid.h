#pragma once
// A rectangular grid of text cells read from one table, addressed as
// [row, column] from 0. The whole table text is kept in one buffer and each
// cell is a span of it, so reading a table allocates per table, not per cell.
// Reading outside the grid is a table fault (TableError naming the table).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/scenario/CsvCell.h"

namespace game {

class CsvGrid {
 public:
  CsvGrid() = default;
  CsvGrid(CsvGrid&&) noexcept = default;
  CsvGrid& operator=(CsvGrid&&) noexcept = default;
  CsvGrid(const CsvGrid& other);
  CsvGrid& operator=(const CsvGrid& other);

  int rows() const { return rows_; }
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

 private:
  friend class CsvGridBuilder;
  friend class CsvGridBuilderRun;

  // Trivial, so that the cell array can be made without initialising it.
  struct Span {
    static constexpr uint32_t kAbsent = UINT32_MAX;
    uint32_t offset;  // kAbsent for an absent cell
    uint32_t length;
  };

  std::string name_;
  std::string buffer_;
  std::unique_ptr<Span[]> cells_;  // row-major, rows_ * columns_
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace game
