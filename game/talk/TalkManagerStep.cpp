// TalkManager: one step of a talk (finding the row, showing it, handing its
// cues over) and the next type of a row.
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/scenario/TableError.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TalkNextType.h"
#include "game/talk/TypeTextComponentUtility.h"
#include "game/util/StringUtil.h"

namespace game {

void TalkManager::setChildShown(engine::GameObject* root, std::string_view path, bool shown) {
  if (!root) return;
  if (engine::GameObject* child = root->find(path)) child->setActive(shown);
}

void TalkManager::setWindowShown(bool shown) {
  if (engine::GameObject* window = goTalkUI.get()) window->setActive(shown);
}

void TalkManager::TapNGForGame() {
  if (TalkSceneHost* host = scene()) host->TalkShowTapMasks(true);
}

void TalkManager::TapOKForGame() {
  if (TalkSceneHost* host = scene()) host->TalkShowTapMasks(false);
}

// While a talk of "TalkCommon" runs, its names are looked up in "TalkCommon"
// first (a row number of the script index would be read from the wrong
// table); a name only the script has takes the talk back to the script.
int TalkManager::Add_AdvtalkIndex(const std::string& name) {
  if (name.empty()) return AdvtalkIndex + 1;
  bNoTagStopTalk = false;
  auto findIn = [this, &name](bool common) {
    for (const std::string& key : {name, name + "-e"}) {
      int row = common ? GetAdvCommandListIndexCommon(key) : GetAdvCommandListIndex(key);
      if (row >= 0) return row;
    }
    return -1;
  };
  const bool firstCommon = bTalkCommon;
  for (bool common : {firstCommon, !firstCommon}) {
    int row = findIn(common);
    if (row >= 0) {
      bTalkCommon = common;
      return row;
    }
  }
  // Found nowhere: the talk that was running keeps reading its own table.
  bTalkCommon = firstCommon;
  bNoTagStopTalk = true;
  return -1;
}

bool TalkManager::needsMoveBeforeRow(const std::string& /*name*/, int row) const {
  if (bTalkCommon || bOnceMove || row < 2 || !scenario.script.containsRow(row)) return false;
  const CsvGrid& grid = scenario.script.grid();
  return grid.hasText(row, Index_Bg) && grid.hasText(row, Index_SearchTag);
}

void TalkManager::ctrAdvTalk(const std::string& name, int row) {
  if (engine::GameObject* move = goMove.get()) move->setActive(false);
  if (!bTapHide) setChildShown(goTalkUI.get(), "Tap", true);
  bTalkingFlg = true;
  if (ItemManager* items = GC_ItemManager.get()) items->clearSelection();
  TalkSceneHost* host = scene();
  if (host && host->TalkExploring()) {
    engine::GameObject* frame = middlePanel() ? middlePanel()->find("tansakuwaku") : nullptr;
    if (frame && frame->activeInHierarchy()) {
      if (TalkStageHost* s = stage()) s->setTansakuUIOff();
    }
  }
  if (stNextCommand.starts_with("ig")) {
    if (TalkStageHost* s = stage()) s->TapItemGet(stNextCommand);
    bTalkingFlg = false;
    return;
  }
  TapNGForGame();
  setWindowShown(true);

  int target = row >= 0 ? row : Add_AdvtalkIndex(name);
  if (target < 0) {
    // Nothing to show: the talk ends here and the player gets the
    // exploration back instead of a window whose next tap would read a
    // row the content never meant.
    engine::Log::error("talk", "ctrAdvTalk ::: no talk >> " + name);
    if (TalkStageHost* s = stage(); s && !s->customMoveMenu()) s->chkSitenMoveBtn();
    finishTalk();
    return;
  }
  if (needsMoveBeforeRow(name, target)) {
    bOnceMove = true;
    if (TalkStageHost* s = stage()) {
      s->setViewSource(scenario.script.grid().where(target, Index_Bg));
      s->moveViewAndTalk(std::string(scenario.script.grid().text(target, Index_Bg)),
                         std::string(scenario.script.grid().text(target, Index_SearchTag)));
    }
    return;
  }
  AdvCsvData = bTalkCommon ? &scenario.common : &scenario.script;
  if (!AdvCsvData->containsRow(target)) {
    engine::Log::error("talk", "ctrAdvTalk ::: " + AdvCsvData->name() + " has no row " + std::to_string(target) +
                                   " >> " + name);
    return;
  }
  AdvtalkIndex = target;
  try {
    std::string tag(AdvCsvData->searchTag(target));
    if (stTalkTagName.empty()) stTalkTagName = tag;
    stCommand = tag;
    engine::Log::debug("talk", (bTalkCommon ? "sttalkTagName:" : "sttalkTagNameNoCommon:") + stTalkTagName);
    if (!name.empty()) {
      if (tag.find("-e") != std::string::npos) {
        autoSkip_.hideSkipButtons();
      } else {
        autoSkip_.chkSkipBth();
      }
    }
    bOnceMove = false;
    std::string line = LineOf(AdvCsvData->cell(target, Index_Serif));
    stNextCommand = std::string(AdvCsvData->nextTag(target));
    CheckTextNextType(target);
    handOverCues(target);
    if (!AdvCsvData->cell(target, Index_Serif).empty()) {
      bShowText = true;
      if (engine::Label* label = text.get()) {
        TypeTextComponentUtility::TypeText(*label, line, 0, [this] { chkTalkEnd(); });
      }
    }
    if (NextType == enumTextNextType::Select) {
      strRetrunTag = tag;
      questions_.chkQuestion(std::string(AdvCsvData->cell(target, Index_Question)), "", "", stNextCommand);
    }
  } catch (const TableError& fault) {
    // A short row or a bad cell: one line names the table, row and cell.
    // The talk table's own cell faults have written theirs already.
    if (!fault.logged()) reportTableFault("talk", fault, "this talk step stops");
  } catch (const std::exception& fault) {
    engine::Log::error("talk", "ctrAdvTalk ::: " + AdvCsvData->name() + " row " + std::to_string(target) + ": " +
                                   fault.what() + "; this talk step stops");
  }
}

void TalkManager::handOverCues(int row) {
  const TalkTable& table = *AdvCsvData;
  stills_.setEventImage(std::string(table.cell(row, Index_EventImg)), table.grid().where(row, Index_EventImg));
  if (TalkStageHost* s = stage()) s->chkCustumTagHub(std::string(table.cell(row, Index_CustomTag)));
  ChkBgOpt();
  soundCues_.setAdvTalkParam_Sound(table, row);
  portraits_.setCharacterCues(row);
  if (EffectManager* effects = GC_EffectManager.get()) {
    effects->setDispEffect(std::string(table.cell(row, Index_displayEffect)));
  }
}

void TalkManager::chkTalkEnd() {
  bShowText = false;
  autoSkip_.autoTurnAfterLine();
}

void TalkManager::CheckTextNextType(int row) {
  const TalkTable& table = *AdvCsvData;
  const bool asksQuestion = table.hasText(row, Index_Question) && table.hasText(row, Index_SearchTag);
  NextType = nextTypeOf(stCommand, stNextCommand, asksQuestion);
  if (!asksQuestion && !stCommand.empty() && stNextCommand.starts_with("chaptitle")) {
    bChapTitle = true;
    strChapTitleAfter = util::split<std::string>(stNextCommand, '@');
  }
}

}  // namespace game

namespace game {

void TalkManager::setTapMarkHidden(bool hidden) {
  bTapHide = hidden;
  if (hidden) setChildShown(goTalkUI.get(), "Tap", false);
}

}  // namespace game
