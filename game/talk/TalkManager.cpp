// TalkManager: start-up, loading of the talk tables, small shared helpers.
#include "game/talk/TalkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/scenario/TableError.h"

namespace game {

bool TalkManager::receive(std::string_view name, const engine::MessageArg& arg) {
  // Built on the first call and shared by all instances, so its entries hold member pointers and a
  // lambda without captures; the object is passed in at dispatch.
  static const engine::MessageTable<TalkManager> table{
      {"OnClickWindow", &TalkManager::OnClickWindow},
      {"talkHub", &TalkManager::talkHub},
      {"setQuestionAns", &TalkManager::setQuestionAns},
      {"openMoveMenu", &TalkManager::openMoveMenu},
      {"showMapPage", &TalkManager::showMapPage},
      {"closeMoveManu", &TalkManager::closeMoveManu},
      {"execMove", [](TalkManager& t, const engine::MessageArg& arg, std::string_view) {
         t.moveMenu_.execMoveMessage(arg);
       }},
      {"Call_TextAuto", &TalkManager::Call_TextAuto},
      {"changeAutoMode", &TalkManager::changeAutoMode},
      {"skipTalk", &TalkManager::skipTalk},
      {"activeSkip", &TalkManager::activeSkip},
  };
  // The base is asked only when the table does not take the name, so an entry above wins over a
  // base message of the same name.
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// The interpreter's state is declared before the duties and so is already built when they receive
// this reference. The sound cues get no manager, which is why start() passes them the mode and a
// callback.
TalkManager::TalkManager() : questions_(*this), autoSkip_(*this), moveMenu_(*this), portraits_(*this), stills_(*this) {}

TalkStageHost* TalkManager::stage() const {
  TalkSceneHost* host = scene();
  return host ? host->TalkStage() : nullptr;
}

engine::GameObject* TalkManager::middlePanel() const {
  TalkSceneHost* host = scene();
  return host ? host->TalkMiddlePanel() : nullptr;
}

std::string TalkManager::currentStageCode() const {
  AppManager* app = AppManager::instance();
  return app ? TalkScenario::stageCode(app->iPlayingChap, app->iPlayingStg) : "";
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character never
// equal a blank or "@". A blank grows to the two bytes of U+00A0: "a b@c" has 5 bytes and comes
// out as 6, so the reserved size is a starting point, not a limit.
std::string TalkManager::LineOf(std::string_view serif) {
  std::string line;
  line.reserve(serif.size());
  for (char c : serif) {
    if (c == ' ') {
      line += "\xC2\xA0";
    } else if (c == '@') {
      line += '\n';
    } else {
      line += c;
    }
  }
  return line;
}

// The row check lets callers ask for a row past the end, as setBgOptAuto() may with the row after
// the last.
std::string TalkManager::cellText(int row, int column) const {
  if (!AdvCsvData || !AdvCsvData->containsRow(row)) return "";
  return std::string(AdvCsvData->grid().text(row, column));
}

void TalkManager::placeAt(const TalkTable& table, int row) {
  AdvCsvData = &table;
  AdvtalkIndex = row;
}

void TalkManager::setRowTags(const std::string& tag, const std::string& nextTag) {
  stCommand = tag;
  stNextCommand = nextTag;
}

// --- loading ---

void TalkManager::Load_AdvCsvData(const std::string& scriptName) {
  TalkScriptSource source = GlobalData::CurrentTalkSource();
  source.scriptName = scriptName;
  scenario = TalkScenario::load(source);
  // Points into the scenario member, so it is set once the load has succeeded. If the load throws,
  // this line is not reached and the pointer keeps its old value, null on a first start.
  AdvCsvData = &scenario.script;
  soundCues_.collectSoundNames(scenario);
}

int TalkManager::GetAdvCommandListIndex(const std::string& tag) {
  // A miss leaves SelectCommandName at the key found earlier, so the returned row, not that name,
  // tells whether this search succeeded.
  const int row = scenario.AdvCommandList.find(tag);
  if (row >= 0) {
    engine::Log::debug("talk", "GetAdvCommandListIndex mCommandName >> " + tag);
    SelectCommandName = tag;
  }
  return row;
}

int TalkManager::GetAdvCommandListIndexCommon(const std::string& tag) {
  const int row = scenario.AdvCommandListCommon.find(tag);
  if (row >= 0) {
    engine::Log::debug("talk", "GetAdvCommandListIndex mCommandName >> " + tag);
    SelectCommandName = tag;
  }
  return row;
}

int TalkManager::getNextAdvtalkIndex(const std::string& tag) {
  // The row is not checked against the table: from row 9 of a ten-row table this gives 10, which
  // the caller has to test.
  if (tag.empty()) return AdvtalkIndex + 1;
  return bTalkCommon ? GetAdvCommandListIndexCommon(tag) : GetAdvCommandListIndex(tag);
}

// --- start-up ---

void TalkManager::start() {
  scene_.bind(&gameObject());
  GC_EffectManager = gameObject().getComponent<EffectManager>();
  GC_ItemManager = gameObject().getComponent<ItemManager>();
  if (TalkSceneHost* host = scene()) {
    host->TalkAttach(*this);
    if (!goTalkUI) goTalkUI = host->TalkWindow();
    // Stays up until startFirstTalk() lowers it, or the failure path below does.
    host->TalkShowRayBlock(true);
  }
  try {
    // A TableError from either load ends start-up before the sounds, the first view and the timers
    // are set up.
    portraits_.SetCharaData(LoadCSV("CharaData", true));
    setGameCSV();
  } catch (const TableError& e) {
    // The scene cannot play talks, but the ray block goes so that the menu
    // still leads back to the title.
    reportTableFault("talk", e, "TalkManager ::: the talk tables did not load; no talk starts");
    if (TalkSceneHost* host = scene()) host->TalkShowRayBlock(false);
    return;
  }
  AppManager* app = AppManager::instance();
  enumGameMode mode = app ? app->appgamemode : enumGameMode::None;
  soundCues_.setAudio(mode, [this] { vir_setAudio(); });
  setFirstRow();
  // A side story shows neither title card and starts its talk after the shorter wait.
  if (mode == enumGameMode::SideStory) {
    Wait(kFirstTalkWaitSideStory, [this] { startFirstTalk(); });
    return;
  }
  if (app && app->iPlayingStg == 1) {
    stills_.startTitle();
  }
  // Both waits count from here rather than one after the other: the episode card comes at 1.0 s
  // and the talk at 4.5 s, 3.5 s later.
  Wait(kEpisodeTitleWait, [this] { stills_.startEpisode(); });
  Wait(kFirstTalkWait, [this] { startFirstTalk(); });
}

void TalkManager::setGameCSV() {
  AppManager* app = AppManager::instance();
  enumGameMode mode = app ? app->appgamemode : enumGameMode::None;
  int chapter = app ? app->iPlayingChap : 0;
  int stageNumber = app ? app->iPlayingStg : 0;
  Load_AdvCsvData(TalkScenario::scriptName(mode, chapter, stageNumber, GlobalData::sPlayingShortStoryName));
}

void TalkManager::setFirstRow() {
  const TalkTable& script = scenario.script;
  if (!script.containsRow(0)) return;
  const CsvGrid& grid = script.grid();
  // The view is built before the still, the custom tag and the effects of row 0 are applied. The
  // row's line is not typed here; talking begins with "s1".
  setFirstBg();
  stills_.setFirstStill();
  std::string custom(grid.text(0, Index_CustomTag));
  if (TalkStageHost* s = stage()) s->chkCustumTagHub(custom);
  soundCues_.setBGM(grid.text(0, Index_BGM));
  if (EffectManager* effects = GC_EffectManager.get()) {
    // These are substring tests, and "kaisou" is tried first, so a cell holding both words sets
    // only the kaisou command. That branch just stores its command, while the quake branch also
    // passes it to SetJisin().
    if (custom.find("kaisou") != std::string::npos) {
      effects->KaisouCommond = "kaisou_start";
    } else if (custom.find("quake") != std::string::npos) {
      effects->JisinCommond = "quake_start";
      effects->SetJisin("quake_start");
    }
  }
}

void TalkManager::startFirstTalk() {
  // Lowered even when bNoTalk is set, or a scene without a first talk would stay blocked. The flag
  // is read when the timer fires, so a stage script can still set it during the wait.
  if (TalkSceneHost* host = scene()) host->TalkShowRayBlock(false);
  if (!bNoTalk) ctrAdvTalk("s1", -1);
}

void TalkManager::setBgChk(const std::string& view, const std::string& option) {
  TalkStageHost* s = stage();
  if (!s) return;
  s->setBack(view, option);
  s->enterRoomOf(view);
  // The altar view's candle looks at its fire whenever the view is built,
  // except in 1-1 and 1-2, before the story has lit it.
  AppManager* app = AppManager::instance();
  // True for stages 1 and 2 of chapter 1 and false from 1-3 on; without an AppManager the candle
  // counts as lit.
  const bool candleUnlit = app && app->iPlayingChap == 1 && app->iPlayingStg <= 2;
  // Read after setBack(), so that the search below runs over the view just asked for.
  engine::GameObject* built = s->currentView();
  if (view != "bg07" || !built || candleUnlit) return;
  for (engine::Component* component : built->components()) {
    if (component->typeName() == "candleMake") component->receive("chkFire", {});
  }
}

// --- overridable defaults ---

bool TalkManager::vir_AnswerParameter(const std::string& nextCommand) {
  TalkStageHost* s = stage();
  return s && s->AnswerParameterHub(nextCommand, nullptr);
}

void TalkManager::vir_setTeijiItemAtBg(const std::string& chara, const std::string& item) {
  // The parts form a talk name, "a" and "b" giving "TeijiTansaku-a-b"; -1 has it looked up by name
  // instead of showing a given row.
  ctrAdvTalk("TeijiTansaku-" + chara + "-" + item, -1);
}

}  // namespace game
