#pragma once
// The talk tables of one game scene: the stage's talk script and "TalkCommon",
// each with its command index. Read once when the game scene starts; lives as
// long as the component holding it.
//
// Resource names, after the language folder ("CsvJP/", "CsvEng/", ...):
//   main story (enumGameMode 1):           "MainStory/" + stage code
//   side and short stories (modes 2, 3):   "SubStory/" + side-story name
//   shared talks:                          "TalkCommon"
// The stage code is chapter + "-" + stage. What the running game plays is
// the application's state; it hands it in as a TalkScriptSource
// (GlobalData::CurrentTalkSource()).
#include <string>
#include <string_view>

#include "game/scenario/TalkCommandIndex.h"
#include "game/scenario/TalkTable.h"
#include "game/util/GameEnums.h"

namespace game {

// What to read: the game mode picks the folder, the script name the table.
struct TalkScriptSource {
  enumGameMode mode = enumGameMode::None;
  std::string scriptName;      // stage code or side-story name; "" in other modes
  std::string languagePrefix;  // "CsvEng/"
};

class TalkScenario {
 public:
  TalkTable script;
  TalkTable common;
  TalkCommandIndex AdvCommandList;
  TalkCommandIndex AdvCommandListCommon;

  // "4-2".
  static std::string stageCode(int chapter, int stage);
  // The script name of a mode: the stage code in the main story, the
  // side-story name in the side and short stories, "" otherwise.
  static std::string scriptName(enumGameMode mode, int chapter, int stage, std::string_view shortStoryName);
  // "CsvEng/MainStory/4-2", "CsvJP/SubStory/m-1"; "" when the mode reads no
  // script or the name is empty.
  static std::string scriptResource(const TalkScriptSource& source);
  static std::string commonResource(std::string_view languagePrefix);

  // Reads both tables and builds both indexes. A source without a script
  // (mode None, empty name) is a fault: one log line, TableError.
  static TalkScenario load(const TalkScriptSource& source);
  // The same from full resource paths.
  static TalkScenario loadResources(std::string_view scriptResource, std::string_view commonResource);
};

}  // namespace game
