// TalkManager: the tap on the talk window, the ends of talks, the next-stage
// step and the return to the title.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/app/AppManager.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponentUtility.h"

namespace game {

namespace {

const char* nextTypeName(enumTextNextType type) {
  switch (type) {
    case enumTextNextType::None: return "None";
    case enumTextNextType::Next: return "Next";
    case enumTextNextType::Select: return "Select";
    case enumTextNextType::End: return "End";
    case enumTextNextType::StageEnd: return "StageEnd";
    case enumTextNextType::SS: return "SS";
    case enumTextNextType::Teiji: return "Teiji";
    case enumTextNextType::AfterEnd: return "AfterEnd";
    case enumTextNextType::TrueEnd: return "TrueEnd";
    case enumTextNextType::BadEnd: return "BadEnd";
    case enumTextNextType::MiniGame: return "MiniGame";
    case enumTextNextType::Lime: return "Lime";
  }
  return "None";
}

}  // namespace

// The order of the checks decides the answer when several waits hold at once: a cover still fading
// while text is typing gives Fade, not Typing. A missing EffectManager counts as no cover.
TalkWait TalkManager::waitingFor() const {
  const EffectManager* effects = GC_EffectManager.get();
  const FadeMng* cover = effects ? effects->fmAll.get() : nullptr;
  // A cutoutRange above 0 counts as moving even when IsFading() is false.
  const bool coverMoving = cover && (cover->IsFading() || cover->cutoutRange > 0);
  if (bScMoveAndTalk || bMoveFadeRunning || coverMoving) return TalkWait::Fade;
  if (!engine().input().tapEnabled()) return TalkWait::StageScript;
  if (!bTalkingFlg) return TalkWait::Nothing;
  // A Select row reports Question only once its text has stopped typing; until then it falls
  // through to Typing.
  if (NextType == enumTextNextType::Select && !bShowText) return TalkWait::Question;
  return bShowText ? TalkWait::Typing : TalkWait::Tap;
}

// A tap on skippable text that is still typing only completes that text and is used up; the next
// tap acts on NextType. Types that reach the default case, such as Select, do nothing here.
void TalkManager::OnClickWindow() {
  if (bScMoveAndTalk) return;
  if (engine::Label* label = text.get()) {
    if (bShowText && TypeTextComponentUtility::IsSkippable(*label)) {
      TypeTextComponentUtility::SkipTypeText(*label);
      return;
    }
  }
  engine::Log::debug("talk", nextTypeName(NextType));
  switch (NextType) {
    case enumTextNextType::Next: {
      // An index below 1 means no row to read cells from, so ctrNextTalk takes over; it also
      // handles the "ig" tags.
      int target = getNextAdvtalkIndex(stNextCommand);
      if (target < 1) {
        ctrNextTalk(stNextCommand);
        return;
      }
      // The view comes from the row being entered, the fade from the row being left. With both
      // cells empty the talk just advances; with a view but no fade the spec is "b2.0"; a filled
      // fade cell goes through scMoveAndTalk even when the view is empty.
      std::string view = cellText(target, Index_Bg);
      std::string fade = cellText(AdvtalkIndex, Index_FadeTime);
      if (fade.empty()) {
        if (view.empty()) {
          ctrNextTalk(stNextCommand);
          return;
        }
        fade = "b2.0";
      }
      scMoveAndTalk(target, view, stNextCommand, fade);
      return;
    }
    case enumTextNextType::End: endOfTalkTap(); return;
    case enumTextNextType::StageEnd: {
      nextScene();
      if (AudioManager* audio = AudioManager::instance()) audio->_Stop(audio->PlayBGMName(), 0.5f, false);
      return;
    }
    case enumTextNextType::AfterEnd: goTitleScene(); return;
    default: return;
  }
}

// Offers the end of the talk to each possible successor in turn: questions_, the row's next tag,
// then the stage. The first one that takes it returns, and finishTalk runs only when none did.
void TalkManager::endOfTalkTap() {
  TalkStageHost* s = stage();
  if (s && !s->customMoveMenu()) s->chkSitenMoveBtn();
  if (questions_.chkGouryu()) return;
  if (EffectManager* effects = GC_EffectManager.get()) {
    effects->setDispEffectEnd(cellText(AdvtalkIndex, Index_displayEffect));
  }
  // A next tag on the closing row chains into another talk, so the window and the talk state are
  // not reset in between.
  std::string next = cellText(AdvtalkIndex, Index_NextTag);
  if (!next.empty()) {
    ctrAdvTalk(next, -1);
    vir_NextTalk(stCommand);
    return;
  }
  // The stage must be asked before finishTalk, because initTalk clears stTalkTagName.
  if (s && s->setEndTalkHub(stTalkTagName)) return;
  finishTalk();
}

void TalkManager::finishTalk() {
  questions_.clearAnserFlg();
  if (ItemManager* items = GC_ItemManager.get()) items->showZoomControls();
  TalkStageHost* s = stage();
  if (!(s && s->moveMenuButtonOff())) {
    if (engine::GameObject* middle = middlePanel()) {
      if (engine::GameObject* btn = middle->find("Menu/moveMenuBtn")) btn->setActive(true);
    }
  }
  // bMoveBtnLock works for one end of talk: it keeps "moveset" from being switched on here and is
  // dropped just below, so the next end shows it again.
  if (!bMoveBtnLock) {
    // The bar itself was given back by chkSitenMoveBtn (or is the stage
    // script's to set up under bCustumMoveMenu).
    if (engine::GameObject* move = goMove.get()) {
      if (engine::GameObject* set = move->find("moveset")) set->setActive(true);
    }
  }
  bMoveBtnLock = false;
  initTalk();
  portraits_.InitCharacter();
  stills_.resetEventImage();
}

void TalkManager::ctrNextTalk(const std::string& tag) {
  // An "ig" tag goes to the stage as an item and ends the step: no row is advanced and no effect
  // is ended. The test reads stNextCommand, not the tag passed in.
  if (stNextCommand.starts_with("ig")) {
    if (TalkStageHost* s = stage()) s->TapItemGet(stNextCommand);
    return;
  }
  int target = getNextAdvtalkIndex(tag);
  if (target > 0) {
    if (EffectManager* effects = GC_EffectManager.get()) {
      // AdvtalkIndex still points at the row being left, so its effect has to be ended before
      // ctrAdvTalk or scMoveAndTalk goes on to the target.
      effects->setDispEffectEnd(cellText(AdvtalkIndex, Index_displayEffect));
    }
    std::string view = cellText(target, Index_Bg);
    if (!view.empty()) {
      scMoveAndTalk(target, view, tag, "b1.5");
      return;
    }
  }
  // Only End and Next act from here on; with another type the call returns without a change of
  // row.
  if (NextType == enumTextNextType::End) {
    bTalkCommon = false;
    endTalk();
    return;
  }
  if (NextType == enumTextNextType::Next) {
    // A filled tag is passed with -1 as the row, an empty one with the row found above: tag "" and
    // target 12 give ctrAdvTalk("", 12).
    ctrAdvTalk(tag, tag.empty() ? target : -1);
    vir_NextTalk(stCommand);
  }
}

void TalkManager::scMoveAndTalk(int row, const std::string& view, const std::string& tag,
                                const std::string& fadeCell) {
  // The fade out and in of the row's fade spec around the build of its view.
  scMoveAndTalkFaded(row, view, tag, fadeCell);
}

// Full reset after a finished talk. Unlike endTalk it also clears stNextCommand and the portrait
// history, and brings back "haveItem" when the scene is exploring and the stage has not turned the
// move menu off.
void TalkManager::initTalk() {
  TalkSceneHost* host = scene();
  TalkStageHost* s = stage();
  if (host && host->TalkExploring() && !(s && s->moveMenuOff())) {
    if (engine::GameObject* middle = middlePanel()) {
      if (engine::GameObject* have = middle->find("haveItem")) have->setActive(true);
    }
  }
  bTalkCommon = false;
  setWindowShown(false);
  bTalkingFlg = false;
  stCommand.clear();
  stNextCommand.clear();
  stTalkTagName.clear();
  portraits_.clearCharaPast();
  TapOKForGame();
}

// Shorter reset used by ctrNextTalk: stNextCommand survives it, and the item and move buttons are
// left as they are.
void TalkManager::endTalk() {
  bTalkCommon = false;
  setWindowShown(false);
  bTalkingFlg = false;
  stCommand.clear();
  stTalkTagName.clear();
  portraits_.InitCharacter();
  stills_.resetEventImage();
  TapOKForGame();
}

void TalkManager::nextScene() {
  std::string code = stNextCommand;
  // A tag such as "csv2-1" becomes the stage code "2-1"; a tag without the prefix is used whole.
  if (code.starts_with("csv")) code.erase(0, 3);
  nextScene(code);
}

void TalkManager::nextScene(const std::string& stageCode) {
  // flagOfVu is shared with goTitleScene: once either has begun a scene change, further taps on
  // both are ignored.
  if (flagOfVu) return;
  size_t dash = stageCode.find('-');
  int chapter = 0;
  int stageNumber = 0;
  try {
    // The missing dash is thrown so that it shares one handler with the failures of std::stoi.
    // "2-1" gives chapter 2 and stage 1; "2-" throws because no digits follow.
    if (dash == std::string::npos) throw std::invalid_argument("no \"-\"");
    chapter = std::stoi(stageCode.substr(0, dash));
    stageNumber = std::stoi(stageCode.substr(dash + 1));
  } catch (const std::exception&) {
    engine::Log::error("talk", "nextScene ::: not a stage code >> \"" + stageCode + "\" (row " +
                                   std::to_string(AdvtalkIndex) + ", next tag)");
    // This return comes before flagOfVu is set, so a bad code does not block a later scene change.
    return;
  }
  flagOfVu = true;
  AppManager* app = AppManager::instance();
  PPManager* prefs = PPManager::instance();
  // Read before iPlayingChap and iPlayingStg are overwritten with the next stage.
  const std::string current = currentStageCode();
  if (prefs) prefs->SetInt(PPKey::ClearStg(current), 1);
  // Leaving a stage numbered 3 goes through the Result scene; other stages load Game directly.
  // From 2-3 with the code "3-1", the app already holds chapter 3 and stage 1 when Result is
  // loaded.
  if (app && app->iPlayingStg == 3) {
    if (prefs) {
      prefs->SetString(PPKey::playingStage, "");
      prefs->SetString(PPKey::playedStage, current);
    }
    app->iPlayingChap = chapter;
    app->iPlayingStg = stageNumber;
    if (prefs) prefs->SAVE();
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) {
      loader->SetNextSceneName("Result");
      loader->LoadScene_NextScene(kResultFade);
    }
    return;
  }
  if (app) {
    app->iPlayingChap = chapter;
    app->iPlayingStg = stageNumber;
  }
  if (prefs) {
    prefs->SetString(PPKey::playingStage, "");
    prefs->SetString(PPKey::playedStage, stageCode);
    prefs->SAVE();
  }
  engine().loadScene("Game");
}

void TalkManager::goTitleScene() {
  if (flagOfVu) return;
  flagOfVu = true;
  // The mode is set to MainStory whatever mode was being played.
  if (AppManager* app = AppManager::instance()) app->appgamemode = enumGameMode::MainStory;
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) {
    loader->SetNextSceneName("Title");
    loader->LoadScene_NextScene(kTitleFade);
  }
}

}  // namespace game
