#pragma once
// The static, stateless table readers: every call reads the resource and
// splits it again; nothing is cached. Faults throw TableError (see there).
#include <string>
#include <string_view>

#include "engine/resources/TextBuffer.h"
#include "game/scenario/CsvGrid.h"

namespace game {

class CSVMethod {
 public:
  // The grid of the text resource `name` ("CsvEng/TalkCommon"). `debug` has
  // no effect; it is kept for callers that pass it.
  static CsvGrid CSVLoad(std::string_view name, bool skipFirstLine, bool debug = false);
  // The texts are the resource's bytes as read (shared, not copied).
  static engine::TextBuffer LoadTextFromPath(std::string_view name);
  static engine::TextBuffer ReadFile_Main(std::string_view name);
  // Loads the text, logs "ReadFile_Resources" + name and releases the
  // resources no longer referenced, so that the text does not stay loaded
  // beyond what the caller keeps of it.
  static engine::TextBuffer ReadFile_Resources(std::string_view name);
  // `tableName` names the grid in error texts.
  static CsvGrid SplitCsvGrid(engine::TextBuffer text, bool skipFirstLine, std::string_view tableName = {});
  static CsvGrid SplitCsvGrid(std::string text, bool skipFirstLine, std::string_view tableName = {}) {
    return SplitCsvGrid(engine::TextBuffer(std::move(text)), skipFirstLine, tableName);
  }

  // The first row whose cell in `column` equals `search` (absent cells never
  // match), or -1.
  static int _GetIndex_Row(const CsvGrid& grid, std::string_view search, int column);
  static int _GetIndex_RowNoErrorChk(const CsvGrid& grid, std::string_view search, int column);
  // The cell [row holding `tag` in `searchColumn`, `readColumn`], with "@"
  // turned into line breaks when `replace` is set ("" for an absent cell).
  // A tag that no row holds is a TableError.
  static std::string _GetTextData_Row(const CsvGrid& grid, std::string_view tag, int readColumn, int searchColumn,
                                      bool replace);
  // Every occurrence of `marker` replaced by LF.
  static std::string _TextReplacement(std::string_view text, std::string_view marker);
};

}  // namespace game
