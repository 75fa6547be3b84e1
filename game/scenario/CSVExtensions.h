#pragma once
// Readers of language tables into typed records and key-to-text maps.
//
// A record type lists its text fields, in declaration order, through
//   static std::vector<CSVExtensions::CsvProperty<T>> CsvProperties();
// The header line binds each field to the column of the same name.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/TextBuffer.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TableError.h"

namespace game {

class CSVExtensions {
 public:
  // A writable text field of a record type.
  template <class T>
  struct CsvProperty {
    std::string_view Name;
    std::string T::*Field;
  };

  // The binding of one field to a column.
  template <class T>
  struct CsvDescriptor {
    CsvProperty<T> PropertyInfo;
    std::string HeaderName;
    int Index = 0;
  };

  // The line-break pattern of record tables: CR LF, LF CR, LF or CR each
  // end one line; empty lines remain.
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";

  // The readers of language tables take the language folder ("CsvEng/",
  // GlobalData::GetCSVResource() for the running game) and the table name.

  // Records of type T from the language table `tableName`. With
  // `skipHeader` the first line is ignored and the fields bind in
  // declaration order; otherwise the first line names the columns.
  template <class T>
  static std::vector<T> ParseFromResource(std::string_view languageFolder, std::string_view tableName,
                                          bool skipHeader);

  // Column 0 -> column 1 of the language table, from `startRow` on; the first
  // row of a key wins. A new key without a value cell is a TableError.
  static std::unordered_map<std::string, std::string> ParseFromResourceToDictionary(std::string_view languageFolder,
                                                                                    std::string_view tableName,
                                                                                    int startRow);

  // Header cell i binds the descriptor of the same name to column i; a later
  // cell of the same text moves it there.
  template <class T>
  static void BindIndexToCsvDescriptors(const std::vector<std::string_view>& headerCells,
                                        std::vector<CsvDescriptor<T>>& descriptors);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitCells(std::string_view line, char separator);
  // The language folder followed by the table name.
  static std::string LanguageTablePath(std::string_view languageFolder, std::string_view tableName);
  // Reads the whole text of a table (CSVMethod.LoadTextFromPath).
  static engine::TextBuffer LoadText(std::string_view path);
  static char ChooseSeparator(std::string_view firstLine);
};

template <class T>
void CSVExtensions::BindIndexToCsvDescriptors(const std::vector<std::string_view>& headerCells,
                                              std::vector<CsvDescriptor<T>>& descriptors) {
  for (size_t i = 0; i < headerCells.size(); ++i) {
    for (CsvDescriptor<T>& descriptor : descriptors) {
      if (descriptor.HeaderName == headerCells[i]) descriptor.Index = static_cast<int>(i);
    }
  }
}

template <class T>
std::vector<T> CSVExtensions::ParseFromResource(std::string_view languageFolder, std::string_view tableName,
                                                bool skipHeader) {
  const std::string path = LanguageTablePath(languageFolder, tableName);
  const engine::TextBuffer text = LoadText(path);
  requireTableBytes("table " + path, text.size());
  const std::vector<std::string_view> lines = SplitLines(text.text());
  if (lines.size() <= 1) return {};
  const char separator = ChooseSeparator(lines[0]);

  std::vector<CsvDescriptor<T>> descriptors;
  for (const CsvProperty<T>& property : T::CsvProperties()) {
    descriptors.push_back({property, std::string(property.Name), 0});
  }
  std::vector<std::string_view> header;
  if (skipHeader) {
    for (const auto& d : descriptors) header.push_back(d.HeaderName);
  } else {
    header = SplitCells(lines[0], separator);
  }
  BindIndexToCsvDescriptors(header, descriptors);

  std::map<int, const CsvDescriptor<T>*> byColumn;
  for (const CsvDescriptor<T>& d : descriptors) {
    auto [it, added] = byColumn.emplace(d.Index, &d);
    if (!added) {
      throw TableError("table " + path + ": the fields " + it->second->HeaderName + " and " + d.HeaderName +
                       " both bind to column " + std::to_string(d.Index));
    }
  }

  std::vector<T> records;
  for (size_t l = 1; l < lines.size(); ++l) {
    if (lines[l].empty()) continue;
    const std::vector<std::string_view> cells = SplitCells(lines[l], separator);
    if (cells.empty() || cells[0].empty()) continue;
    T record{};
    for (size_t c = 0; c < cells.size(); ++c) {
      auto it = byColumn.find(static_cast<int>(c));
      if (it != byColumn.end()) record.*(it->second->PropertyInfo.Field) = std::string(cells[c]);
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace game
