/*
 * Looks up a speaker's name and colour by number, in a grid whose width is checked when it is
 * handed in. Both lookups go through cellOf, which raises a table fault for an unknown number or a
 * missing cell. speakerName starts from a talk row instead and tests the number first, so that the
 * fault falls on the talk row and not on this table.
 */
#include "game/scenario/CharaTable.h"

#include "game/scenario/CSVMethod.h"
#include "game/scenario/TalkColumns.h"

namespace game {

namespace {
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kColorColumn = 2;
constexpr int kColumnCount = 3;
}  // namespace

CharaTable::CharaTable(CsvGrid grid) : grid_(std::move(grid)) {
  if (grid_.columns() < kColumnCount) {
    raiseTableFault(grid_, -1, -1,
                    "the header has " + std::to_string(grid_.columns()) + " cells, CharaData needs " +
                        std::to_string(kColumnCount));
  }
}

CharaTable CharaTable::load(std::string_view languageFolder) {
  return loadResource(std::string(languageFolder) + std::string(kTableName));
}

CharaTable CharaTable::loadResource(std::string_view resource) { return CharaTable(CSVMethod::CSVLoad(resource, true)); }

int CharaTable::rowOf(std::string_view number) const {
  return CSVMethod::_GetIndex_Row(grid_, number, kNumberColumn);
}

std::string_view CharaTable::cellOf(std::string_view number, int column) const {
  const int row = rowOf(number);
  if (row < 0) {
    raiseTableFault(grid_, -1, kNumberColumn, "unknown speaker \"" + std::string(number) + "\"");
  }
  CsvCell value = grid_.cell(row, column);
  // The constructor's width check covers the header only, so a row "7,Ann" still has no cell 2
  // here.
  if (value.isAbsent()) raiseTableFault(grid_, row, column, "short row: the cell is missing");
  return value.text();
}

std::string CharaTable::GetCharaName(std::string_view number) const {
  if (number.empty()) return {};
  return std::string(cellOf(number, kNameColumn));
}

std::string CharaTable::speakerName(const TalkTable& talk, int row) const {
  const std::string_view number = talk.cell(row, TalkColumns::Index_MainChara);
  if (number.empty()) return {};
  if (!contains(number)) {
    talk.fault(row, TalkColumns::Index_MainChara,
               "unknown speaker \"" + std::string(number) + "\", not in " + grid_.name());
  }
  return GetCharaName(number);
}

std::string CharaTable::colorText(std::string_view number) const {
  // An empty cell falls back to the default; an absent one has already faulted in cellOf.
  std::string_view color = cellOf(number, kColorColumn);
  return std::string(color.empty() ? kDefaultColor : color);
}

}  // namespace game
