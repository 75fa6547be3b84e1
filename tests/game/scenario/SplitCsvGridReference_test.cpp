// The splitter reads eight bytes at a time; this compares it with a plain
// reading of the rules on many generated tables, long enough to cross word
// boundaries in every position.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"

namespace {

struct Expected {
  int columns = 0;
  std::vector<std::vector<std::optional<std::string>>> rows;  // nullopt: absent
};

// The rules as written: pieces between CR/LF (empty ones dropped), the
// separator of the first line, its cell count as the width; nullopt when a
// line is too long.
std::optional<Expected> referenceSplit(const std::string& text, bool skip) {
  std::vector<std::string> lines;
  std::string piece;
  for (char ch : text) {
    if (ch == '\r' || ch == '\n') {
      if (!piece.empty()) lines.push_back(piece);
      piece.clear();
    } else {
      piece += ch;
    }
  }
  if (!piece.empty()) lines.push_back(piece);
  if (lines.empty()) return std::nullopt;
  const char sep = lines[0].find('\t') != std::string::npos ? '\t' : ',';
  auto split = [sep](const std::string& line) {
    std::vector<std::string> cells(1);
    for (char ch : line) {
      if (ch == sep) {
        cells.emplace_back();
      } else {
        cells.back() += ch;
      }
    }
    return cells;
  };
  Expected out;
  out.columns = static_cast<int>(split(lines[0]).size());
  for (size_t l = skip ? 1 : 0; l < lines.size(); ++l) {
    std::vector<std::string> cells = split(lines[l]);
    if (static_cast<int>(cells.size()) > out.columns) return std::nullopt;
    std::vector<std::optional<std::string>> row(static_cast<size_t>(out.columns));
    for (size_t c = 0; c < cells.size(); ++c) row[c] = cells[c];
    out.rows.push_back(row);
  }
  return out;
}

std::string generateTable(std::mt19937& random) {
  static const std::vector<std::string> pieces{"a", "bc", "word", ",", ",", "\t", "\n", "\r\n", "\n\r", "\r",
                                               " ", "\"", "é", "テキスト", ",,", "\n\n"};
  std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 200);
  // A first line of 1 to 48 cells: narrow ones make long lines common, wide
  // ones rows whose cells are indexed.
  const char sep = random() % 2 ? ',' : '\t';
  std::string text = "h";
  for (int c = static_cast<int>(random() % 48); c > 0; --c) text += std::string(1, sep) + "h";
  text += random() % 2 ? "\n" : "\r\n";
  for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
  return text;
}

TEST(SplitCsvGridReference, AgreesWithThePlainRulesOnGeneratedTables) {
  engine::Log::setQuiet(true);
  std::mt19937 random(20240601);
  int failures = 0;
  for (int i = 0; i < 1000 && failures < 5; ++i) {
    const std::string text = generateTable(random);
    const bool skip = i % 3 != 0;
    std::optional<Expected> expected = referenceSplit(text, skip);
    std::optional<game::CsvGrid> grid;
    try {
      grid = game::CSVMethod::SplitCsvGrid(text, skip, "generated");
    } catch (const game::TableError&) {
    }
    ASSERT_EQ(grid.has_value(), expected.has_value()) << "table " << i;
    if (!grid) continue;
    ASSERT_EQ(grid->columns(), expected->columns);
    ASSERT_EQ(grid->rows(), static_cast<int>(expected->rows.size())) << "table " << i;
    for (int r = 0; r < grid->rows(); ++r) {
      for (int c = 0; c < grid->columns(); ++c) {
        const auto& want = expected->rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        game::CsvCell got = grid->cell(r, c);
        bool same = want ? got == *want : got.isAbsent();
        if (!same) {
          ADD_FAILURE() << "table " << i << " row " << r << " cell " << c;
          ++failures;
        }
      }
    }
  }
  engine::Log::setQuiet(false);
}

}  // namespace
