#pragma once
// Application-wide values shared by every scene: the language of the tables
// and the folder it selects, the scenario table and side story being
// played, and the stage order of the main story. Nothing here is saved; it
// is rebuilt at every launch.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct TalkScriptSource;

enum class enumLanguage { Japanese = 1, English = 2, ChineseTraditional = 3 };

class GlobalData {
 public:
  // One stage of the main story and its place in the order (1 = first).
  struct StageOrder {
    std::string_view code;
    int order;
  };

  static inline enumLanguage AppLanguage = enumLanguage::Japanese;
  // The main-story scenario table being played (set by the game scene).
  static inline std::string sPlayingCsvName;
  // The side story to play when the game mode is SideStory ("a-1", "m-1").
  static inline std::string sPlayingShortStoryName;

  // The stage order of the main story, in the order the stage select and
  // the title's continue walk it. The ending stages 6-3 .. 6-5 and the side
  // stories have no place in it.
  static constexpr std::array<StageOrder, 20> StageMapping{{
      {"0-1", 1},  {"0-2", 2},  {"0-3", 3},  {"1-1", 4},  {"1-2", 5},  {"1-3", 6},  {"2-1", 7},
      {"2-2", 8},  {"2-3", 9},  {"3-1", 10}, {"3-2", 11}, {"3-3", 12}, {"4-1", 13}, {"4-2", 14},
      {"4-3", 15}, {"5-1", 16}, {"5-2", 17}, {"5-3", 18}, {"6-1", 19}, {"6-2", 20},
  }};

  // The order of a stage code, or nothing for a code outside the order.
  static std::optional<int> StageMappingOrder(std::string_view code);
  static bool StageMappingContains(std::string_view code) { return StageMappingOrder(code).has_value(); }

  // The folder prefix of the language tables: "CsvCT/" for Traditional
  // Chinese, "CsvEng/" for English, "CsvJP/" for any other value.
  static std::string_view GetCSVResource();
  static std::string_view CsvFolderFor(enumLanguage language);

  // What the game scene plays: AppManager's mode and stage (mode None when
  // there is no AppManager), the side story and the language folder.
  static TalkScriptSource CurrentTalkSource();

  // Back to the values of a fresh launch (tests start each case afresh).
  static void ResetStatics();
};

}  // namespace game
