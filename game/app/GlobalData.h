#pragma once
// Application-wide values shared by every scene. For now: the application
// language and the table folder it selects.
#include <string_view>

namespace game {

enum class enumLanguage { Japanese = 1, English = 2, ChineseTraditional = 3 };

class GlobalData {
 public:
  static inline enumLanguage AppLanguage = enumLanguage::Japanese;

  // The folder prefix of the language tables: "CsvCT/" for Traditional
  // Chinese, "CsvEng/" for English, "CsvJP/" for any other value.
  static std::string_view GetCSVResource();
  static std::string_view CsvFolderFor(enumLanguage language);
};

}  // namespace game
