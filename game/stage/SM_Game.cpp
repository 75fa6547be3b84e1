/*
 * Starts a game scene and links its parts. awake finds the talk engine on the same object; start
 * then loads the item table, stores the stage in progress, attaches the stage script of the
 * current story mode and only then calls activeSkip. The rest serves requests during play: the
 * menu, the hint pop-up and the screen effects, whose power and damage command are kept by the
 * talk engine's questions rather than here.
 */
#include "game/stage/SM_Game.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/scenario/TableError.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

// The comparison is exact and uses the chapter-stage form, so "1-4" is kept while "1-40" would not
// be.
bool SM_Game::KeepsProgressKeys(const std::string& stageCode) {
  static constexpr std::array<std::string_view, 5> kept{"1-4", "1-5", "6-3", "6-4", "6-5"};
  return std::find(kept.begin(), kept.end(), stageCode) != kept.end();
}

bool SM_Game::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<SM_Game> table{
      {"openMenuObj", &SM_Game::openMenuObj},
      {"showHintPopUp", &SM_Game::showHintPopUp},
  };
  // Names missing from this table fall through to the base manager, so both sets of messages stay
  // reachable.
  return table.dispatch(*this, name, arg) || SceneMainManager::receive(name, arg);
}

void SM_Game::awake() {
  // A reference that is already set, for instance by TalkAttach, is left alone.
  if (!TalkManager) TalkManager = gameObject().getComponent<game::TalkManager>();
}

void SM_Game::start() {
  try {
    // A fault in this table must not stop the start, since the stage script is attached further
    // down.
    ItemData = LoadCSV("ItemExplain", true);
  } catch (const TableError& e) {
    reportTableFault("stage", e, "the scene goes on without item texts");
  }
  // Only a main-story stage is the stage in progress: a side story leaves
  // the keys the title's continue reads as they were.
  AppManager* app = AppManager::instance();
  if (app && app->appgamemode == enumGameMode::MainStory) {
    std::string code = std::to_string(app->iPlayingChap) + "-" + std::to_string(app->iPlayingStg);
    PPManager* prefs = PPManager::instance();
    if (prefs && !KeepsProgressKeys(code)) {
      // Chapter 2, stage 3 stores "2-3" and empties playedStage; for "1-4" neither key is touched.
      prefs->SetString(PPKey::playingStage, code);
      prefs->SetString(PPKey::playedStage, "");
    }
  }
  InitGame();
  if (TalkManager) TalkManager->activeSkip();
}

void SM_Game::InitGame() {
  AppManager* app = AppManager::instance();
  switch (app ? app->appgamemode : enumGameMode::None) {
    case enumGameMode::MainStory: AddMainStoryScript(); break;
    case enumGameMode::SideStory: AddSideStoryScript(); break;
    case enumGameMode::ShortStory: AddShortStoryScript(); break;
    default: break;
  }
}

void SM_Game::attachScript(const std::string& className) {
  // The game:: prefix is needed because the member StageBase hides the class of the same name
  // inside SM_Game.
  game::StageBase* script = StageScriptRegistry::instance().attach(gameObject(), className);
  StageBase = script;
}

void SM_Game::AddMainStoryScript() {
  AppManager* app = AppManager::instance();
  if (!app) return;
  // The same two numbers give two spellings: chapter 1, stage 4 makes the table name "1-4" and the
  // script class "Stg_1_4".
  GlobalData::sPlayingCsvName = std::to_string(app->iPlayingChap) + "-" + std::to_string(app->iPlayingStg);
  std::string className = "Stg_" + std::to_string(app->iPlayingChap) + "_" + std::to_string(app->iPlayingStg);
  strOldScriptName = className;
  attachScript(className);
}

void SM_Game::AddSideStoryScript() {
  // Side stories and short stories share this one name field; the story mode alone decides how it
  // becomes a class name.
  const std::string& name = GlobalData::sPlayingShortStoryName;
  if (name.empty()) {
    engine::Log::error("stage", "ERROR: AddSideStoryScript LengthCsvName 0 [CsvName>>" + name + "]");
    return;
  }
  attachScript(StageScriptRegistry::sideStoryScriptClass(name));
}

void SM_Game::AddShortStoryScript() {
  std::string name = GlobalData::sPlayingShortStoryName;
  if (name.empty()) {
    engine::Log::error("stage", "ERROR: AddShortStoryScript LengthCsvName 0 [CsvName>>" + name + "]");
    return;
  }
  // A class name cannot hold a hyphen, so "a-1" attaches the script "a_1".
  std::replace(name.begin(), name.end(), '-', '_');
  attachScript(name);
}

void SM_Game::showHintPopUp() {
  engine::GameObject* bottom = GetPanel(InstPosPanel::Panel_GameUIlBottom);
  engine::GameObject* popup = bottom ? uGUITools::AddChildOriginal(engine(), bottom, "Game/hintpop") : nullptr;
  if (!popup) return;
  if (engine::GameObject* o = popup->find("moji_a")) o->setActive(false);
  if (engine::GameObject* o = popup->find("btn/watch")) o->setActive(false);
  if (engine::GameObject* o = popup->find("btn/kouryaku")) o->setActive(true);
}

void SM_Game::openMenuObj() {
  engine::GameObject* bottom = GetPanel(InstPosPanel::Panel_GameUIlBottom);
  if (!bottom) return;
  goMenu = uGUITools::AddChildOriginal(engine(), bottom, "Common/Menu");
}

// Without a talk engine the power reads as 0 and the damage command as empty, and the setters
// below do nothing.
float SM_Game::EffectNowPower() const { return TalkManager ? TalkManager->questions().fNowPower() : 0.0f; }
void SM_Game::EffectSetNowPower(float power) {
  if (TalkManager) TalkManager->questions().setNowPower(power);
}
std::string SM_Game::EffectDamageCommand() const { return TalkManager ? TalkManager->questions().stDamageCommand() : ""; }
void SM_Game::EffectSetDamageCommand(const std::string& command) {
  if (TalkManager) TalkManager->questions().setDamageCommand(command);
}
void SM_Game::EffectClearAnserFlg() {
  if (TalkManager) TalkManager->questions().clearAnserFlg();
}
void SM_Game::EffectChkPower() {
  if (TalkManager) TalkManager->setChkPower();
}

}  // namespace game
