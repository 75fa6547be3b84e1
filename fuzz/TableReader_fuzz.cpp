// The table reader: any bytes become a grid or one refusal (TableError).
// A grid must hold exactly the cells a plain reading of the rules gives:
// lines end at CR and LF with empty pieces dropped, the separator is TAB
// when the first line has one and the comma otherwise, the first line fixes
// the columns, a shorter line leaves its last cells absent and a longer one
// refuses the table. A tight cell bound must refuse, never overrun.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TableError.h"

namespace {

constexpr size_t kComparedCells = 40;

std::vector<std::string_view> plainLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) lines.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return lines;
}

std::vector<std::string_view> plainCells(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t at; (at = line.find(separator, start)) != std::string_view::npos; start = at + 1) {
    cells.push_back(line.substr(start, at - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

[[noreturn]] void mismatch() { std::abort(); }

// The grid read from `text` against the plain reading; `refused` tells
// whether the reader threw.
void check(std::string_view text, bool skipFirstLine, const game::CsvGrid* grid) {
  std::vector<std::string_view> lines = plainLines(text);
  if (lines.empty()) {
    if (grid) mismatch();  // an empty table is refused
    return;
  }
  const char separator = game::CsvGridBuilder::chooseSeparator(lines[0]);
  const size_t columns = plainCells(lines[0], separator).size();
  bool tooLong = false;
  for (std::string_view line : lines) tooLong = tooLong || plainCells(line, separator).size() > columns;
  if (tooLong != (grid == nullptr)) mismatch();
  if (!grid) return;
  const size_t first = skipFirstLine ? 1 : 0;
  if (static_cast<size_t>(grid->rows()) != lines.size() - first) mismatch();
  if (static_cast<size_t>(grid->columns()) != columns) mismatch();
  for (size_t row = 0; row + first < lines.size(); ++row) {
    std::vector<std::string_view> cells = plainCells(lines[row + first], separator);
    for (size_t column = 0; column < columns; ++column) {
      // Of a very wide table, the first cells (walked) and the last ones
      // (indexed) are compared: comparing every cell costs the square.
      if (column == kComparedCells && columns > 2 * kComparedCells) column = columns - kComparedCells;
      game::CsvCell cell = grid->cell(static_cast<int>(row), static_cast<int>(column));
      if (column < cells.size() ? !(cell == cells[column]) : !cell.isAbsent()) mismatch();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  std::string_view text = fuzzing::asText(data, size);
  for (bool skipFirstLine : {false, true}) {
    try {
      game::CsvGrid grid = game::CSVMethod::SplitCsvGrid(std::string(text), skipFirstLine, "Fuzz");
      check(text, skipFirstLine, &grid);
    } catch (const game::TableError&) {
      check(text, skipFirstLine, nullptr);
    }
  }
  // A bound of a few cells: the reader refuses the table or keeps within it.
  game::CsvGridLimits tight;
  tight.cells = 1 + size % 61;
  try {
    game::CsvGrid grid = game::CsvGridBuilder::split(std::string(text), false, "Fuzz", tight);
    if (static_cast<size_t>(grid.rows()) > tight.cells) std::abort();
  } catch (const game::TableError&) {
  }
  return 0;
}
