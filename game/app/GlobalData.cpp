#include "game/app/GlobalData.h"

namespace game {

std::string_view GlobalData::GetCSVResource() { return CsvFolderFor(AppLanguage); }

std::string_view GlobalData::CsvFolderFor(enumLanguage language) {
  switch (language) {
    case enumLanguage::ChineseTraditional: return "CsvCT/";
    case enumLanguage::English: return "CsvEng/";
    default: return "CsvJP/";
  }
}

}  // namespace game
