#pragma once
// A text resource (a table or any other text file) as loaded: its resource
// path, the file it came from (relative to the assets root, extension
// included) and its whole text, UTF-8 without a byte order mark.
#include <string>

namespace engine {

struct TextResource {
  std::string path;  // "CsvEng/TalkCommon"
  std::string file;  // "CsvEng/TalkCommon.tsv"
  std::string text;
};

}  // namespace engine
