/*
 * Shows the stages the player may choose and starts the chosen one. On start it walks the stage
 * order against the saved clear flags and hides the pictures that are not open yet. A picture's
 * button sends its code, which PlayGame splits into chapter and stage for AppManager before it
 * loads the game scene.
 */
#include "game/screens/StageSelectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/SceneName.h"
#include "game/screens/ContinueRule.h"
#include "game/screens/ScreenSupport.h"

namespace game {

bool StageSelectManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<StageSelectManager> table{
      {"Button_Clicked", &StageSelectManager::Button_Clicked},
      {"Button_Close_Clicked", &StageSelectManager::Button_Close_Clicked},
      {"AllOpenClick", &StageSelectManager::AllOpenClick},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

engine::GameObject* StageSelectManager::StagePicture(std::string_view code) const {
  // The code is turned into its order number, which names the picture; an unknown code gives no
  // number and so null.
  const std::optional<int> order = GlobalData::StageMappingOrder(code);
  engine::GameObject* view = MainView.get();
  if (!order || !view) return nullptr;
  return view->find("Image/" + std::to_string(*order));
}

void StageSelectManager::start() {
  PPManager* prefs = PPManager::instance();
  // Stays true until the first uncleared stage is met, which is left visible. With only stages 1
  // and 2 cleared, 3 stays and 4 onwards are hidden. Without preferences every stage counts as
  // uncleared, so only the first stays.
  bool nextOpen = true;
  for (const GlobalData::StageOrder& stage : GlobalData::StageMapping) {
    if (prefs && prefs->GetInt(PPKey::ClearStg(stage.code), 0) != 0) continue;
    if (nextOpen) {
      nextOpen = false;
      continue;
    }
    if (engine::GameObject* picture = StagePicture(stage.code)) picture->setActive(false);
  }
  if (engine::GameObject* debug = goDebug.get()) debug->setActive(false);
}

void StageSelectManager::Button_Clicked(std::string code) {
  strCSVName = std::move(code);
  PlayGame();
}

void StageSelectManager::PlayGame() {
  AppManager* app = AppManager::instance();
  int chapter = 0;
  int stage = 0;
  // Checked before AppManager is touched, so a bad code leaves the mode, chapter and stage as they
  // were.
  if (!app || !SplitStageCode(strCSVName, chapter, stage)) {
    engine::Log::error(screens::kChannel, "StageSelectManager: cannot start stage \"" + strCSVName + "\"");
    return;
  }
  app->appgamemode = enumGameMode::MainStory;
  screens::PlaySE("start");
  // Chapter and stage are in place before the scene change is requested below.
  app->iPlayingChap = chapter;
  app->iPlayingStg = stage;
  if (PPManager* prefs = PPManager::instance()) prefs->SAVE();
  screens::LoadScene(SceneName::Game, SceneLoadManager::DEFAULT_MOVE_WAIT);
}

void StageSelectManager::Button_Close_Clicked() {
  if (OnBackClick) OnBackClick();
}

void StageSelectManager::AllOpenClick() {
  PPManager* prefs = PPManager::instance();
  for (const GlobalData::StageOrder& stage : GlobalData::StageMapping) {
    // The flags are stored as well as the pictures shown, so the next start() skips these stages
    // in its hiding loop.
    if (prefs) prefs->SetInt(PPKey::ClearStg(stage.code), 1);
    if (engine::GameObject* picture = StagePicture(stage.code)) picture->setActive(true);
  }
  if (prefs) prefs->SAVE();
}

}  // namespace game
