#include "game/scenario/CsvGridBuilder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The 1-based line of the resource at which `p` stands (for error texts).
size_t physicalLine(const char* begin, const char* p) { return static_cast<size_t>(std::count(begin, p, '\n')) + 1; }


// Finds the separators and line breaks of one block of text at a time, as
// bit masks in text order: 16 bytes with SSE2, else 8 bytes in a word.
#if defined(__SSE2__)
class BlockScanner {
 public:
  using Mask = uint32_t;
  static constexpr size_t kBytes = 16;
  static constexpr int kBitsPerByte = 1;

  explicit BlockScanner(char separator)
      : separator_(_mm_set1_epi8(separator)), cr_(_mm_set1_epi8('\r')), lf_(_mm_set1_epi8('\n')) {}

  void scan(const char* p, Mask& separators, Mask& breaks) const {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    separators = static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, separator_)));
    breaks = static_cast<Mask>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr_), _mm_cmpeq_epi8(block, lf_))));
  }
  // Set bits of a 16-bit mask, without the library call that std::popcount
  // becomes on processors not known to have the instruction.
  static int count(Mask mask) {
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return static_cast<int>((mask + (mask >> 8)) & 0x1Fu);
  }

 private:
  __m128i separator_, cr_, lf_;
};
#else
class BlockScanner {
 public:
  using Mask = uint64_t;
  static constexpr size_t kBytes = 8;
  static constexpr int kBitsPerByte = 8;  // byte k sets bit 8k + 7

  explicit BlockScanner(char separator)
      : separator_(broadcast(separator)), cr_(broadcast('\r')), lf_(broadcast('\n')) {}

  void scan(const char* p, Mask& separators, Mask& breaks) const {
    uint64_t word;
    std::memcpy(&word, p, 8);
    if constexpr (std::endian::native == std::endian::big) word = byteswap(word);
    separators = zeroBytes(word ^ separator_);
    breaks = zeroBytes(word ^ cr_) | zeroBytes(word ^ lf_);
  }
  // Set bits of a mask with at most bit 7 of each byte set.
  static int count(Mask mask) { return static_cast<int>(((mask >> 7) * 0x0101010101010101ull) >> 56); }

 private:
  static constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  static uint64_t broadcast(char ch) { return 0x0101010101010101ull * static_cast<unsigned char>(ch); }
  // The high bit of every zero byte (exact, no false positives).
  static uint64_t zeroBytes(uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }
  static uint64_t byteswap(uint64_t x) {
    uint64_t out = 0;
    for (int i = 0; i < 8; ++i) out = (out << 8) | ((x >> (8 * i)) & 0xFF);
    return out;
  }

  uint64_t separator_, cr_, lf_;
};
#endif

// About how many lines the text holds, from the breaks of its first 64 KB
// and a margin, so that the line index is made once (regrowing it would copy
// it and touch fresh memory again).
size_t estimatedLines(const char* begin, const char* end) {
  const size_t size = static_cast<size_t>(end - begin);
  const size_t sample = std::min<size_t>(size, 64u << 10);
  const size_t breaks = static_cast<size_t>(std::count(begin, begin + sample, '\n')) + 1;
  return static_cast<size_t>(static_cast<double>(size) / static_cast<double>(sample) * static_cast<double>(breaks) * 1.125) + 16;
}

}  // namespace

void requireTableBytes(std::string_view place, size_t bytes, size_t limit) {
  if (bytes <= limit) return;
  throw TableError(std::string(place) + ": " + std::to_string(bytes) + " bytes of text, beyond the " +
                   std::to_string(limit) + " a table may hold");
}

char CsvGridBuilder::chooseSeparator(std::string_view firstLine) {
  return firstLine.find('\t') != std::string_view::npos ? '\t' : ',';
}

// One split: walks the text block by block, counting the separators of each
// line and recording the line when a break ends it. The walk keeps its state
// in locals, so that the stores into the line array cannot alias it.
class CsvGridBuilderRun {
 public:
  CsvGridBuilderRun(CsvGrid& grid, size_t maxCells)
      : grid_(grid), base_(grid.buffer_.text().data()), maxCells_(maxCells) {}

  // `cells`: what the lines before `from` hold.
  void run(const char* from, const char* end, size_t cells);
  [[noreturn, gnu::noinline, gnu::cold]] void failTooManyCells() const;

 private:
  [[gnu::noinline]] void addWideRow(const char* begin, const char* end, size_t cells);
  [[noreturn, gnu::noinline, gnu::cold]] void failLongLine(const char* lineBegin, const char* lineEnd);

  CsvGrid& grid_;
  const char* const base_;
  const size_t maxCells_;
};

void CsvGridBuilderRun::run(const char* from, const char* end, size_t cells) {
  using Line = CsvGrid::Line;
  std::vector<Line>& lines = grid_.lines_;
  const char* const base = base_;
  const char separator = grid_.separator_;
  const size_t columns = static_cast<size_t>(grid_.columns_);
  const char* lineBegin = from;
  const size_t maxCells = maxCells_;
  size_t separators = 0;  // in the line so far

  // A break at `at` ends the line since the last break, unless it is empty.
  auto endLine = [&](const char* at) {
    if (at != lineBegin) {
      const size_t lineCells = separators + 1;
      if (lineCells > columns) failLongLine(lineBegin, at);
      cells += lineCells;
      if (cells > maxCells) failTooManyCells();
      if (lineCells > static_cast<size_t>(CsvGrid::kScannedCells)) addWideRow(lineBegin, at, lineCells);
      lines.push_back(Line{static_cast<uint32_t>(lineBegin - base), static_cast<uint32_t>(at - base)});
      separators = 0;
    }
    lineBegin = at == end ? end : at + 1;
  };

  const char* p = from;
  const BlockScanner scanner(separator);
  using Mask = BlockScanner::Mask;
  for (; static_cast<size_t>(end - p) >= BlockScanner::kBytes; p += BlockScanner::kBytes) {
    Mask stops, breaks;
    scanner.scan(p, stops, breaks);
    // Most blocks hold no line end: every stop is a separator of this line.
    for (; breaks; breaks &= breaks - 1) {
      const int bit = std::countr_zero(breaks);
      const Mask below = (Mask{1} << bit) - 1;
      separators += static_cast<size_t>(BlockScanner::count(stops & below));
      stops &= ~below;
      endLine(p + bit / BlockScanner::kBitsPerByte);
    }
    separators += static_cast<size_t>(BlockScanner::count(stops));
  }
  for (; p != end; ++p) {
    if (*p == separator) {
      ++separators;
    } else if (isBreak(*p)) {
      endLine(p);
    }
  }
  endLine(end);
}

void CsvGridBuilderRun::addWideRow(const char* begin, const char* end, size_t cells) {
  grid_.wideRows_.push_back(CsvGrid::WideRow{static_cast<uint32_t>(grid_.lines_.size()),
                                             static_cast<uint32_t>(grid_.cellStarts_.size()),
                                             static_cast<uint32_t>(cells)});
  const char separator = grid_.separator_;
  grid_.cellStarts_.push_back(static_cast<uint32_t>(begin - base_));
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, separator, static_cast<size_t>(end - p))));) {
    ++p;
    grid_.cellStarts_.push_back(static_cast<uint32_t>(p - base_));
  }
}

void CsvGridBuilderRun::failLongLine(const char* lineBegin, const char* lineEnd) {
  const int row = grid_.rows();
  const int columns = grid_.columns_;
  std::string_view line(lineBegin, static_cast<size_t>(lineEnd - lineBegin));
  engine::Log::debug("scenario", "x:" + std::to_string(row));
  engine::Log::debug("scenario", "y:" + std::to_string(columns));
  size_t count = 0;
  for (size_t from = 0;; ++count) {
    size_t to = line.find(grid_.separator_, from);
    engine::Log::debug("scenario", "st[j]:" + std::string(line.substr(from, to - from)));
    if (to == std::string_view::npos) break;
    from = to + 1;
  }
  throw TableError(grid_.where(row, columns) + " (line " + std::to_string(physicalLine(base_, lineBegin)) +
                   "): the line has " + std::to_string(count + 1) + " cells, more than the " +
                   std::to_string(columns) + " of the first line");
}

void CsvGridBuilderRun::failTooManyCells() const {
  throw TableError(grid_.where() + ": more than " + std::to_string(maxCells_) +
                   " cells, beyond what a table may hold");
}

CsvGrid CsvGridBuilder::split(engine::TextBuffer text, bool skipFirstLine, std::string_view tableName,
                              Limits limits) {
  CsvGrid grid;
  grid.name_ = std::string(tableName);
  // Offsets into the text are 32-bit.
  limits.bytes = std::min<size_t>(limits.bytes, UINT32_MAX - 1);
  requireTableBytes(grid.where(), text.size(), limits.bytes);
  grid.buffer_ = std::move(text);

  const char* begin = grid.buffer_.text().data();
  const char* end = begin + grid.buffer_.size();
  const char* first = skipBreaks(begin, end);
  if (first == end) throw TableError(grid.where() + ": the table has no lines");

  std::string_view firstLine(first, static_cast<size_t>(findBreak(first, end) - first));
  grid.separator_ = chooseSeparator(firstLine);
  const size_t headerCells = static_cast<size_t>(std::count(firstLine.begin(), firstLine.end(), grid.separator_)) + 1;
  grid.columns_ = static_cast<int>(std::min<size_t>(headerCells, INT32_MAX));
  grid.lines_.reserve(estimatedLines(first, end));
  CsvGridBuilderRun run(grid, limits.cells);
  if (headerCells > limits.cells) run.failTooManyCells();
  if (skipFirstLine) {
    run.run(first + firstLine.size(), end, headerCells);
  } else {
    run.run(first, end, 0);
  }
  // Wide rows are rare and their cells many: keep no spare room for them.
  grid.cellStarts_.shrink_to_fit();
  grid.wideRows_.shrink_to_fit();
  return grid;
}

}  // namespace game
