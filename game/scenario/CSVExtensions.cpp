/*
 * Splits table text into lines and cells and builds key-to-text maps from language tables. File
 * access and separator choice are left to CSVMethod and CsvGridBuilder.
 */
#include "game/scenario/CSVExtensions.h"

#include <algorithm>

#include "game/scenario/CSVMethod.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/util/StringUtil.h"

namespace game {

// The pieces are views into the given text, which must outlive them.
std::vector<std::string_view> CSVExtensions::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch != '\r' && ch != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // Two different break characters in a row end one line, two equal ones end two: "a\r\nb" gives
    // "a", "b", but "a\n\nb" gives "a", "", "b".
    bool pair = i + 1 < text.size() && ((ch == '\r' && text[i + 1] == '\n') || (ch == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  // Added without a condition, so empty text gives one empty line and a final break leaves an
  // empty last one.
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVExtensions::SplitCells(std::string_view line, char separator) {
  return util::split(line, separator);
}

std::string CSVExtensions::LanguageTablePath(std::string_view languageFolder, std::string_view tableName) {
  return std::string(languageFolder) + std::string(tableName);
}

engine::TextBuffer CSVExtensions::LoadText(std::string_view path) { return CSVMethod::LoadTextFromPath(path); }

char CSVExtensions::ChooseSeparator(std::string_view firstLine) { return CsvGridBuilder::chooseSeparator(firstLine); }

std::unordered_map<std::string, std::string> CSVExtensions::ParseFromResourceToDictionary(
    std::string_view languageFolder, std::string_view tableName, int startRow) {
  const CsvGrid grid = CSVMethod::CSVLoad(LanguageTablePath(languageFolder, tableName), false);
  std::unordered_map<std::string, std::string> map;
  // A negative startRow counts as 0.
  for (int row = std::max(startRow, 0); row < grid.rows(); ++row) {
    const CsvCell key = grid.cell(row, 0);
    // Repeated keys are skipped before the value check, so only a key's first row needs a value.
    if (!key.hasText() || map.contains(key.str())) continue;
    if (grid.columns() < 2 || grid.isAbsent(row, 1)) {
      throw TableError(grid.where(row, 1) + ": the key \"" + key.str() + "\" has no value");
    }
    map.emplace(key.str(), std::string(grid.text(row, 1)));
  }
  return map;
}

}  // namespace game
