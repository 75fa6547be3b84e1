#pragma once
// The speaker table "CharaData": column 0 the speaker number (matched exactly
// against talk column 1), column 1 the name on the name plate, column 2 the
// HTML colour text of the speaker's lines ("" means "b3b3b3" is tried).
// A number the table does not hold is a table fault when it is looked up.
#include <string>
#include <string_view>

#include "game/scenario/CsvGrid.h"
#include "game/scenario/TalkTable.h"

namespace game {

class CharaTable {
 public:
  static constexpr std::string_view kTableName = "CharaData";
  static constexpr std::string_view kDefaultColor = "b3b3b3";

  CharaTable() = default;
  // The grid must have the three columns (a fault otherwise).
  explicit CharaTable(CsvGrid grid);

  // "CharaData" of a language folder ("CsvEng/").
  static CharaTable load(std::string_view languageFolder);
  // The same from a full resource path ("CsvEng/CharaData").
  static CharaTable loadResource(std::string_view resource);

  const CsvGrid& grid() const { return grid_; }
  bool contains(std::string_view number) const { return rowOf(number) >= 0; }
  // The name of the speaker; "" for the empty number (narration).
  std::string GetCharaName(std::string_view number) const;
  // The colour text of the speaker; kDefaultColor when the cell is empty.
  std::string colorText(std::string_view number) const;
  // The name of the speaker of a talk row (column 1). An unknown number is a
  // fault of that talk row, and the log line names it.
  std::string speakerName(const TalkTable& talk, int row) const;

 private:
  int rowOf(std::string_view number) const;
  std::string_view cellOf(std::string_view number, int column) const;

  CsvGrid grid_;
};

}  // namespace game
