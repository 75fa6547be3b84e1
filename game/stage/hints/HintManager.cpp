/*
 * Serves the hint pop-up's two buttons. The walkthrough button turns the playing stage's code into
 * a page number, the settings turn that number into an address, and the platform opens it; a gap
 * on the way ends the press without opening anything.
 */
#include "game/stage/hints/HintManager.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/app/AppManager.h"
#include "game/app/GameSettings.h"
#include "game/app/GlobalData.h"

namespace game {

// Neighbouring stages can share a page: "2-1" and "2-2" both give 3, while "2-3" gives 4. The code
// must match exactly, and an unlisted one such as "0-1" gives 0.
int HintManager::walkthroughPageOf(std::string_view stageCode) {
  static constexpr std::array<std::pair<std::string_view, int>, 20> pages{{
      {"1-1", 1}, {"1-2", 2}, {"1-3", 2},  {"2-1", 3},  {"2-2", 3},  {"2-3", 4},  {"3-1", 5},  {"3-2", 6},
      {"3-3", 6}, {"4-1", 7}, {"4-2", 8},  {"4-3", 8},  {"5-1", 9},  {"5-2", 10}, {"5-3", 10}, {"6-1", 11},
      {"6-2", 11}, {"6-3", 12}, {"6-4", 12}, {"6-5", 12},
  }};
  for (const auto& [code, page] : pages) {
    if (code == stageCode) return page;
  }
  return 0;
}

bool HintManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<HintManager> table{
      {"openKouryakuSite", &HintManager::openKouryakuSite},
      {"closePopUp", &HintManager::closePopUp},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void HintManager::openKouryakuSite() {
  // Only the main story has walkthrough pages; the stage code left from an
  // earlier main-story stage does not name the side story being played.
  const AppManager* app = AppManager::instance();
  if (!app || app->appgamemode != enumGameMode::MainStory) return;
  const std::string& stageCode = GlobalData::sPlayingCsvName;
  const int page = walkthroughPageOf(stageCode);
  // A stage without a page is a normal case and is not logged, unlike a page whose address is
  // empty.
  if (page == 0) return;
  // The settings are loaded at each press, not kept in the pop-up.
  const std::string address = GameSettings::load(engine().resources()).walkthroughPage(page);
  if (address.empty()) {
    engine::Log::info("hint", "openKouryakuSite ::: no address for walkthrough page " + std::to_string(page) +
                                  " (stage " + stageCode + "); set \"" + GameSettings::walkthroughPageKey(page) +
                                  "\" in the settings");
    return;
  }
  engine().platform().openUrl(address);
}

void HintManager::closePopUp() { gameObject().destroy(); }

}  // namespace game
