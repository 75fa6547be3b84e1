/*
 * Answers from shared static values: a stage's place in the story order, the table folder of the
 * current language, and the script to play. CurrentTalkSource combines that folder with
 * AppManager's mode, chapter and stage and the side story's name.
 */
#include "game/app/GlobalData.h"

#include "game/app/AppManager.h"
#include "game/scenario/TalkScenario.h"

namespace game {

std::optional<int> GlobalData::StageMappingOrder(std::string_view code) {
  for (const StageOrder& stage : StageMapping) {
    // "6-2" gives 20, while "6-3" matches no entry and gives nothing.
    if (stage.code == code) return stage.order;
  }
  return std::nullopt;
}

std::string_view GlobalData::GetCSVResource() { return CsvFolderFor(AppLanguage); }

std::string_view GlobalData::CsvFolderFor(enumLanguage language) {
  switch (language) {
    case enumLanguage::ChineseTraditional: return "CsvCT/";
    case enumLanguage::English: return "CsvEng/";
    default: return "CsvJP/";
  }
}

TalkScriptSource GlobalData::CurrentTalkSource() {
  TalkScriptSource source;
  source.languagePrefix = std::string(GetCSVResource());
  // Without an AppManager the source keeps its default mode and script name, but the language
  // folder is already filled in.
  if (const AppManager* app = AppManager::instance()) {
    source.mode = app->AppGameMode();
    source.scriptName =
        TalkScenario::scriptName(source.mode, app->iPlayingChap, app->iPlayingStg, sPlayingShortStoryName);
  }
  return source;
}

void GlobalData::ResetStatics() {
  // Texts that GlobalText has already loaded keep their old language until its own ResetStatics
  // runs.
  AppLanguage = enumLanguage::Japanese;
  sPlayingCsvName.clear();
  sPlayingShortStoryName.clear();
}

}  // namespace game
