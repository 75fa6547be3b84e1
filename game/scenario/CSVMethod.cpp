/*
 * Loads tables as text resources through the running engine, turns them into grids and looks up
 * rows and texts in them. The loading calls all end in ReadFile_Resources, and the row lookups all
 * go through _GetIndex_Row. Faults are reported by throwing TableError, with the table or grid
 * position in the message.
 */
#include "game/scenario/CSVMethod.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TableError.h"

namespace game {

CsvGrid CSVMethod::CSVLoad(std::string_view name, bool skipFirstLine, bool /*debug*/) {
  return SplitCsvGrid(ReadFile_Main(name), skipFirstLine, name);
}

engine::TextBuffer CSVMethod::LoadTextFromPath(std::string_view name) { return ReadFile_Main(name); }

engine::TextBuffer CSVMethod::ReadFile_Main(std::string_view name) { return ReadFile_Resources(name); }

engine::TextBuffer CSVMethod::ReadFile_Resources(std::string_view name) {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) throw TableError("table " + std::string(name) + ": no engine to read resources from");
  engine::ResourceStore& store = engine->resources();
  std::shared_ptr<const engine::TextResource> resource = store.loadText(name);
  engine::Log::debug("scenario", "ReadFile_Resources" + std::string(name));
  // The store has written the line of a missing, refused or unreadable file.
  if (!resource) throw TableError("table " + std::string(name) + ": no text resource of that name", true);
  // The buffer is copied out first, because the reference to the resource is given up next; while
  // it was held, releaseUnused would still find the resource in use.
  engine::TextBuffer text = resource->buffer;
  resource.reset();
  store.releaseUnused();
  return text;
}

CsvGrid CSVMethod::SplitCsvGrid(engine::TextBuffer text, bool skipFirstLine, std::string_view tableName) {
  return CsvGridBuilder::split(std::move(text), skipFirstLine, tableName);
}

// The first matching row wins. A missing text gives -1, while a column outside the grid throws,
// even when the grid has no rows.
int CSVMethod::_GetIndex_Row(const CsvGrid& grid, std::string_view search, int column) {
  if (column < 0 || column >= grid.columns()) {
    throw TableError(grid.where(-1, column) + ": searched column outside the grid");
  }
  for (int row = 0; row < grid.rows(); ++row) {
    if (grid.cell(row, column) == search) return row;
  }
  return -1;
}

int CSVMethod::_GetIndex_RowNoErrorChk(const CsvGrid& grid, std::string_view search, int column) {
  return _GetIndex_Row(grid, search, column);
}

// Unlike _GetIndex_Row, a tag that is not found is an error here. With replace set, each "@" in
// the text becomes a line break.
std::string CSVMethod::_GetTextData_Row(const CsvGrid& grid, std::string_view tag, int readColumn,
                                        int searchColumn, bool replace) {
  int row = _GetIndex_Row(grid, tag, searchColumn);
  if (row < 0) {
    throw TableError(grid.where(-1, searchColumn) + ": no row holds the tag \"" + std::string(tag) + "\"");
  }
  std::string_view text = grid.text(row, readColumn);
  return replace ? _TextReplacement(text, "@") : std::string(text);
}

std::string CSVMethod::_TextReplacement(std::string_view text, std::string_view marker) {
  // An empty marker would match at the same position forever, and the loop below would not end.
  if (marker.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  // Copies the text between markers and puts a line break for each marker: "a@b" gives "a", a
  // break, "b". Two markers in a row give two breaks.
  for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, from)) {
    out.append(text, from, at - from);
    out += '\n';
    from = at + marker.size();
  }
  out.append(text, from);
  return out;
}

}  // namespace game
