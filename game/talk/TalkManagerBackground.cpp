// What lies behind the talk window: the overwrite objects a row shows or
// hides (column 13) and the fade-and-move step that carries a talk to a row
// on another view behind a full-screen fade (column 11).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/app/FadeMng.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/scenario/TalkCellGrammar.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// Where a row's cell stands, for fault lines.
std::string cellPlace(const TalkTable* table, int row, int column) {
  return table ? table->grid().where(row, column) : std::string("talk table");
}

// Shows or hides the objects a row's option cell names, read by the cell
// grammar, the same reading the linter checks. A cell the grammar rejects is
// one line naming it and changes nothing; names the view lacks are a fault
// of the cell (`where`), and the others still apply.
void applyBgOption(TalkStageHost& stage, std::string_view cell, const std::string& where) {
  if (cell.empty()) return;
  const CellParse<BgOption> option = parseBgOption(cell);
  if (!option) {
    engine::Log::error("talk", where + ": background option \"" + std::string(cell) + "\": " + option.reason() +
                                   "; nothing is shown or hidden");
    return;
  }
  engine::GameObject* view = stage.currentView();
  std::string missing;
  for (const std::string& name : option->names) {
    if (view && !view->find(name)) missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
    if (option->hide) {
      stage.setOFFBgObj(name);
    } else {
      stage.setONBgObj(name);
    }
  }
  if (!missing.empty()) {
    engine::Log::error("talk", where + ": the view " + stage.currentViewName() + " has no object " + missing);
  }
}

void playMoveSound(const std::string& name) {
  if (name.empty()) return;
  AudioManager* audio = AudioManager::instance();
  if (!audio) return;
  audio->_SetData_SE(name);
  audio->_Play(name);
}

std::string colorLetter(FadeColor color) {
  switch (color) {
    case FadeColor::White: return "w";
    case FadeColor::Red: return "r";
    case FadeColor::Black: break;
  }
  return "b";
}

}  // namespace

void TalkManager::setFirstBg() {
  const TalkTable& script = scenario.script;
  if (!script.containsRow(0)) return;
  const std::string view(script.grid().text(0, Index_Bg));
  if (view.empty()) return;
  TalkStageHost* s = stage();
  if (!s) return;
  s->setViewSource(script.grid().where(0, Index_Bg));
  setBgChk(view, "");
  applyBgOption(*s, script.grid().text(0, Index_BgOption), script.grid().where(0, Index_BgOption));
}

void TalkManager::ChkBgOpt() {
  if (AdvtalkIndex == 0 || !AdvCsvData) return;
  if (TalkStageHost* s = stage()) applyBgOption(*s, cellText(AdvtalkIndex, Index_BgOption), cellPlace(AdvCsvData, AdvtalkIndex, Index_BgOption));
}

void TalkManager::setBgOptAuto() {
  if (!AdvCsvData) return;
  if (TalkStageHost* s = stage()) {
    applyBgOption(*s, cellText(AdvtalkIndex + 1, Index_BgOption), cellPlace(AdvCsvData, AdvtalkIndex + 1, Index_BgOption));
  }
}

std::string TalkManager::setFadeTexture(const std::string& fadeSpec) {
  if (fadeSpec.empty()) return "";
  const char last = fadeSpec.back();
  if (last == 'l') return "l";
  if (last == 'r') return "r";
  return "";
}

void TalkManager::ChangeData(int row, const std::string& view) {
  // The target row's options go with its view. (Reading the row after the
  // current one instead would show another row's objects after a jump.)
  if (TalkStageHost* s = stage(); s && AdvCsvData) s->setViewSource(AdvCsvData->grid().where(row, Index_Bg));
  setBgChk(view, cellText(row, Index_BgOption));
  vir_ChangeData(stCommand);
  portraits_.ResetTalkCommon_Label();
  stills_.setEventImage(cellText(row, Index_EventImg), cellPlace(AdvCsvData, row, Index_EventImg));
  if (TalkStageHost* s = stage(); s && s->currentView()) s->vir_MoveViewOnBlackHub();
  portraits_.InitCharacter();
  if (TalkStageHost* s = stage()) applyBgOption(*s, cellText(row, Index_BgOption), cellPlace(AdvCsvData, row, Index_BgOption));
  bScMoveAndTalk = false;
}

bool TalkManager::scMoveAndTalkFaded(int row, const std::string& view, const std::string& tag,
                                     const std::string& fadeSpec) {
  if (bScMoveAndTalk || bShowText) return false;
  const CellParse<FadeSpec> spec = parseFadeSpec(fadeSpec);
  if (!spec) {
    engine::Log::error("talk", (AdvCsvData ? AdvCsvData->grid().where(AdvtalkIndex, Index_FadeTime)
                                            : std::string("talk table")) +
                                   ": fade spec \"" + fadeSpec + "\" " + spec.reason() + "; the move does not start");
    return false;
  }
  EffectManager* effects = GC_EffectManager.get();
  FadeMng* fader = effects ? effects->fmAll.get() : nullptr;
  if (!fader) {
    engine::Log::error("talk", "TalkManager ::: no full-screen fader; the view is built without a fade");
    ChangeData(row, view);
    ctrAdvTalk(tag, row);
    return true;
  }
  bScMoveAndTalk = true;
  bMoveFadeRunning = true;
  effects->Destroy_goEffect();
  const std::string wipe = setFadeTexture(fadeSpec);
  effects->setFadeType(colorLetter(spec->color), wipe);
  effects->fFadeInTime = spec->toColorSeconds;
  effects->fFadeOutTime = spec->fromColorSeconds;
  if (!spec->effect.empty()) effects->setEffectCommand(spec->effect);
  setWindowShown(false);
  if (text) text->setText("");
  playMoveSound(sMoveAndTalkSound);
  sMoveAndTalkSound.clear();
  const std::string custom = cellText(AdvtalkIndex, Index_CustomTag);
  fader->Fade_WrappingSwitchBtAction(
      effects->fFadeInTime, effects->fFadeOutTime,
      [this, row, view, custom, wipe] {
        ChangeData(row, view);
        if (EffectManager* e = GC_EffectManager.get()) {
          e->Destroy_goFadeOnly();
        }
        if (engine::GameObject* special = goSpecialStill.get()) special->destroy();
        goSpecialStill = nullptr;
        if (TalkStageHost* s = stage()) s->vir_MoveAutoTalkOptHub(custom);
        if (EffectManager* e = GC_EffectManager.get()) e->setRightEndLeftFade(wipe);
      },
      [this, row, tag] {
        if (EffectManager* e = GC_EffectManager.get()) {
          e->InitFade();
          e->goFadeOnly = nullptr;
        }
        bMoveFadeRunning = false;
        autoSkip_.chkSkipBth();
        // The view of the target row is built: its step must not move again.
        bOnceMove = true;
        ctrAdvTalk(tag, row);
      });
  return true;
}

}  // namespace game
