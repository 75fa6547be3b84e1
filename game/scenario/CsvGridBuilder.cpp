#include "game/scenario/CsvGridBuilder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "game/scenario/TableError.h"

namespace game {

namespace {

bool isBreak(char ch) { return ch == '\r' || ch == '\n'; }

const char* skipBreaks(const char* p, const char* end) {
  while (p != end && isBreak(*p)) ++p;
  return p;
}

const char* findBreak(const char* p, const char* end) {
  while (p != end && !isBreak(*p)) ++p;
  return p;
}

size_t countByte(const char* p, const char* end, char byte) {
  size_t count = 0;
  while (const void* hit = std::memchr(p, byte, static_cast<size_t>(end - p))) {
    ++count;
    p = static_cast<const char*>(hit) + 1;
  }
  return count;
}

// The 1-based line of the resource at which `p` stands (for error texts).
size_t physicalLine(const char* begin, const char* p) { return countByte(begin, p, '\n') + 1; }

// Eight bytes at a time: masks with the high bit set in every byte that
// equals the separator, or CR or LF (exact, no false positives).
class StopFinder {
 public:
  explicit StopFinder(char separator)
      : separator_(broadcast(separator)), cr_(broadcast('\r')), lf_(broadcast('\n')) {}

  uint64_t separatorsIn(uint64_t word) const { return zeroBytes(word ^ separator_); }
  uint64_t breaksIn(uint64_t word) const { return zeroBytes(word ^ cr_) | zeroBytes(word ^ lf_); }

 private:
  static constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  static uint64_t broadcast(char ch) { return 0x0101010101010101ull * static_cast<unsigned char>(ch); }
  static uint64_t zeroBytes(uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }

  uint64_t separator_, cr_, lf_;
};

}  // namespace

char CsvGridBuilder::chooseSeparator(std::string_view firstLine) {
  return firstLine.find('\t') != std::string_view::npos ? '\t' : ',';
}

// One split: walks the cell boundaries (separators and line breaks) of the
// text in order and stores the cells row by row. The walk keeps its state in
// locals: stores into the cell array could otherwise alias it.
class CsvGridBuilderRun {
 public:
  CsvGridBuilderRun(CsvGrid& grid, char separator) : grid_(grid), separator_(separator) {}

  void run(const char* from, const char* end, size_t expectedRows);

 private:
  // `cellStart`: where the cell that does not fit begins.
  [[noreturn, gnu::noinline, gnu::cold]] void failLongLine(const char* cellStart, int row);

  CsvGrid& grid_;
  char separator_;
};

void CsvGridBuilderRun::run(const char* from, const char* end, size_t expectedRows) {
  using Span = CsvGrid::Span;
  const char* const base = grid_.buffer_.data();
  const char separator = separator_;
  const size_t columns = static_cast<size_t>(grid_.columns_);
  size_t capacityRows = std::max<size_t>(expectedRows, 1);
  // Left uninitialised: every cell of a row is written when the row ends.
  auto cells = std::make_unique_for_overwrite<Span[]>(capacityRows * columns);
  Span* rowCells = cells.get();

  const char* cellStart = from;
  bool inLine = false;  // a separator was met since the last break
  size_t cellsInRow = 0;
  size_t row = 0;

  auto emitCell = [&](const char* to) {
    if (cellsInRow == columns) failLongLine(cellStart, static_cast<int>(row));
    rowCells[cellsInRow++] = Span{static_cast<uint32_t>(cellStart - base), static_cast<uint32_t>(to - cellStart)};
  };
  // A shorter line leaves the rest of its row absent.
  auto endRow = [&] {
    for (; cellsInRow < columns; ++cellsInRow) rowCells[cellsInRow] = Span{Span::kAbsent, 0};
    cellsInRow = 0;
    if (++row == capacityRows) {
      // More rows than LF breaks (a table broken by lone CRs): grow.
      auto larger = std::make_unique_for_overwrite<Span[]>(2 * capacityRows * columns);
      std::copy(cells.get(), cells.get() + row * columns, larger.get());
      cells = std::move(larger);
      capacityRows *= 2;
    }
    rowCells = cells.get() + row * columns;
  };
  auto stopAt = [&](const char* p) {
    if (*p == separator) {
      emitCell(p);
      inLine = true;
    } else {
      // A break ends a line unless the piece since the last break is empty.
      if (inLine || p > cellStart) {
        emitCell(p);
        endRow();
      }
      inLine = false;
    }
    cellStart = p + 1;
  };

  const char* p = from;
  if constexpr (std::endian::native == std::endian::little) {
    StopFinder finder(separator);
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      const uint64_t breaks = finder.breaksIn(word);
      uint64_t separators = finder.separatorsIn(word);
      if (breaks == 0) {
        // Most words hold no line end: every stop is a separator.
        inLine = inLine || separators != 0;
        for (; separators; separators &= separators - 1) {
          const char* at = p + (std::countr_zero(separators) >> 3);
          emitCell(at);
          cellStart = at + 1;
        }
        continue;
      }
      for (uint64_t stops = separators | breaks; stops; stops &= stops - 1) {
        stopAt(p + (std::countr_zero(stops) >> 3));
      }
    }
  }
  for (; p != end; ++p) {
    if (*p == separator || isBreak(*p)) stopAt(p);
  }
  if (inLine || end > cellStart) {
    emitCell(end);
    endRow();
  }
  grid_.rows_ = static_cast<int>(row);
  grid_.cells_ = std::move(cells);
}

void CsvGridBuilderRun::failLongLine(const char* cellStart, int row) {
  const char* begin = grid_.buffer_.data();
  const char* end = begin + grid_.buffer_.size();
  const char* lineStart = cellStart;
  while (lineStart != begin && !isBreak(lineStart[-1])) --lineStart;
  const int columns = grid_.columns_;
  std::string_view line(lineStart, static_cast<size_t>(findBreak(lineStart, end) - lineStart));
  engine::Log::debug("scenario", "x:" + std::to_string(row));
  engine::Log::debug("scenario", "y:" + std::to_string(columns));
  size_t count = 0;
  for (size_t from = 0;; ++count) {
    size_t to = line.find(separator_, from);
    engine::Log::debug("scenario", "st[j]:" + std::string(line.substr(from, to - from)));
    if (to == std::string_view::npos) break;
    from = to + 1;
  }
  throw TableError(grid_.where(row, columns) + " (line " + std::to_string(physicalLine(grid_.buffer_.data(), lineStart)) +
                   "): the line has " + std::to_string(count + 1) + " cells, more than the " +
                   std::to_string(columns) + " of the first line");
}

CsvGrid CsvGridBuilder::split(std::string text, bool skipFirstLine, std::string_view tableName) {
  CsvGrid grid;
  grid.name_ = std::string(tableName);
  if (text.size() >= CsvGrid::Span::kAbsent) throw TableError(grid.where() + ": too large to read");
  grid.buffer_ = std::move(text);

  const char* begin = grid.buffer_.data();
  const char* end = begin + grid.buffer_.size();
  const char* first = skipBreaks(begin, end);
  if (first == end) throw TableError(grid.where() + ": the table has no lines");

  std::string_view firstLine(first, static_cast<size_t>(findBreak(first, end) - first));
  const char separator = chooseSeparator(firstLine);
  grid.columns_ = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), separator)) + 1;
  // Lines end at LF in nearly every table: sizing by the LF count makes
  // the cell array once, without regrowth.
  const size_t expectedRows = countByte(first, end, '\n') + 1;
  CsvGridBuilderRun(grid, separator).run(skipFirstLine ? first + firstLine.size() : first, end, expectedRows);
  return grid;
}

}  // namespace game
