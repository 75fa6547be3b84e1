#pragma once
// A text resource (a table or any other text file) as loaded: its resource
// path, the file it came from (relative to the assets root, extension
// included) and its whole text, UTF-8 without a byte order mark. The bytes
// are shared: a reader that keeps them (a table's grid) copies nothing.
#include <string>
#include <string_view>

#include "engine/resources/TextBuffer.h"

namespace engine {

struct TextResource {
  std::string path;  // "CsvEng/TalkCommon"
  std::string file;  // "CsvEng/TalkCommon.tsv"
  TextBuffer buffer;

  std::string_view text() const { return buffer.text(); }
};

}  // namespace engine
