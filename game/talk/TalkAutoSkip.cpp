// The talk engine's auto mode and its timer, the speed buttons of the talk
// window and the typewriter speeds they set, the skip buttons, the skip to
// the end of a talk block and the menu button lock.
#include "game/talk/TalkAutoSkip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkTable.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponentUtility.h"

namespace game {

namespace {

// The speed buttons' intervals (the auto timer itself always waits
// kAutoTurnSeconds after a line).
constexpr float kAutoInterval = 1.5f;
constexpr float kAuto2Interval = 0.5f;
constexpr float kInstantInterval = 0.01f;
// A locked menu button's picture.
const engine::Color kLockedTint = engine::Color::rgba8(128, 128, 128);

void playButtonSound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

}  // namespace

// The mode is changed only through here, so the sound cues hear of each change.
void TalkAutoSkip::AutoMode(enumTextAutoMode mode) {
  // Skip switched the taps off; any way out of it gives them back.
  if (emAutoMode_ == enumTextAutoMode::Skip && mode != enumTextAutoMode::Skip) talk_.TapOK();
  emAutoMode_ = mode;
  talk_.soundCues_.setAutoMode(mode);
}

// The match is exact, so even "Skip" gives None.
enumTextAutoMode TalkAutoSkip::chkEnumTextAutoMode(std::string_view text) {
  if (text == "Auto") return enumTextAutoMode::Auto;
  if (text == "Auto2") return enumTextAutoMode::Auto2;
  return enumTextAutoMode::None;
}

void TalkAutoSkip::changeAutoMode() { AutoMode(enumTextAutoMode::Auto); }

void TalkAutoSkip::setTextSpeedChange(engine::Label& label, std::string_view speedName, float speed) {
  TypeTextComponentUtility::setChangeSpeedHub(label, speedName, speed);
}

// Does nothing unless a talk is running. Button 0 is handled before the checks on mode and next
// step, so auto can be switched off at a point where the other buttons are refused. A refused
// button still makes its sound.
void TalkAutoSkip::Call_TextAuto(int speedButton) {
  if (!talk_.bTalkingFlg) return;
  engine::Label* label = talk_.text.get();
  if (speedButton == 0) {
    playButtonSound("cancel");
    talk_.setChildShown(talk_.middlePanel(), "AutoPauseCol", false);
    AutoMode(enumTextAutoMode::None);
    if (label) setTextSpeedChange(*label, "Castam", kNormalTextSpeed);
    return;
  }
  playButtonSound("button");
  if (emAutoMode_ == enumTextAutoMode::Skip || talk_.NextType == enumTextNextType::None ||
      talk_.NextType == enumTextNextType::End || talk_.NextType == enumTextNextType::StageEnd) {
    return;
  }
  // Instant changes only the typing speed and the stored interval; the auto mode stays as it was.
  if (speedButton == 9) {
    if (label) setTextSpeedChange(*label, "Castam", kInstantTextSpeed);
    fTalkInterValQ_ = kInstantInterval;
    return;
  }
  // Button 1 keeps this speed and button 2 replaces it: 40 characters take about 2 s at 0.05 and
  // 0.68 s at 0.017.
  float speed = kNormalTextSpeed;
  if (speedButton == 2) {
    AutoMode(enumTextAutoMode::Auto2);
    fTalkInterValQ_ = kAuto2Interval;
    speed = kAuto2TextSpeed;
  } else if (speedButton == 1) {
    AutoMode(enumTextAutoMode::Auto);
    fTalkInterValQ_ = kAutoInterval;
  } else {
    engine::Log::error("talk", "Call_TextAuto ::: no speed button " + std::to_string(speedButton) +
                                   " (the buttons are 0, 1, 2 and 9)");
    // An unknown button leaves mode, interval and typing speed untouched.
    return;
  }
  if (label) setTextSpeedChange(*label, "Castam", speed);
  const bool lineDone = !talk_.bShowText;
  // Auto2 moves on at once, even in the middle of a line. Auto moves on here only if the line is
  // complete; otherwise autoTurnAfterLine does it once the line ends.
  if (emAutoMode_ == enumTextAutoMode::Auto2 || (emAutoMode_ == enumTextAutoMode::Auto && lineDone)) {
    talk_.ctrNextTalk(talk_.stNextCommand);
  }
}

// Serves Auto alone, and replaces the 1.5 s interval stored by button 1 with the 1 s that the
// timer really waits.
void TalkAutoSkip::autoTurnAfterLine() {
  if (emAutoMode_ != enumTextAutoMode::Auto) return;
  fTalkInterValQ_ = kAutoTurnSeconds;
  scAutoModeTalk(kAutoTurnSeconds);
}

// The flag, not the id, tells whether a timer is live, since the id keeps its old value after
// firing.
void TalkAutoSkip::cancelAutoTimer() {
  if (autoTimerPending_) talk_.scheduler().cancel(autoTimer_);
  autoTimerPending_ = false;
}

void TalkAutoSkip::scAutoModeTalk(float interval) {
  // Dropping the earlier timer first keeps at most one pending, so one line cannot be tapped on
  // twice.
  cancelAutoTimer();
  autoTimerPending_ = true;
  autoTimer_ = talk_.Wait(interval, [this] {
    // Cleared before the tap: the tap may lead to a new timer, whose flag would be lost if it were
    // cleared afterwards.
    autoTimerPending_ = false;
    // Read when the timer fires, so setting it during the wait still stops the tap.
    if (bAutoReturn) return;
    talk_.OnClickWindow();
  });
}

// --- skip buttons ---

engine::GameObject* TalkAutoSkip::skipButton() const {
  // A button set by the scene wins over the lookup by name; the result is null when neither
  // exists, which callers test.
  if (engine::GameObject* button = goSkipBtn.get()) return button;
  engine::GameObject* window = talk_.goTalkUI.get();
  return window ? window->find("skip") : nullptr;
}

engine::GameObject* TalkAutoSkip::adSkipButton() const {
  if (engine::GameObject* button = goAdSkipBtn.get()) return button;
  engine::GameObject* window = talk_.goTalkUI.get();
  return window ? window->find("skipAd") : nullptr;
}

void TalkAutoSkip::hideSkipButtons() {
  if (engine::GameObject* skip = skipButton()) skip->setActive(false);
  if (engine::GameObject* ad = adSkipButton()) ad->setActive(false);
}

void TalkAutoSkip::chkSkipBth() {
  if (engine::GameObject* button = skipButton()) button->setActive(true);
}

void TalkAutoSkip::activeSkip() {
  if (engine::GameObject* button = adSkipButton()) button->setActive(false);
  if (engine::GameObject* button = skipButton()) button->setActive(true);
}

// --- skipping to the end of a block ---

int TalkAutoSkip::selectEndRow(int row) {
  if (!talk_.AdvCsvData) return -1;
  const TalkTable& table = *talk_.AdvCsvData;
  // Rows are walked by consecutive number and the walk ends at the first number the table lacks.
  // The start row's own view is passed over, but its "e" tag counts. From row 10 with a view at 12
  // and "e" at 15, the fade starts at 12 and kSkipMoveStarted is returned; without that view the
  // answer is 15.
  for (int at = row; table.containsRow(at); ++at) {
    if (at != row) {
      const std::string view = talk_.cellText(at, TalkColumns::Index_Bg);
      if (!view.empty()) {
        // The line of the current row must not keep typing over the move.
        if (engine::Label* label = talk_.text.get()) TypeTextComponentUtility::SkipTypeText(*label);
        talk_.bShowText = false;
        // A pending auto turn would tap into the fade.
        cancelAutoTimer();
        talk_.scMoveAndTalkFaded(at, view, talk_.stNextCommand, "b2.0");
        return kSkipMoveStarted;
      }
    }
    // Tested after the view, so a row that has both starts the fade.
    if (talk_.cellText(at, TalkColumns::Index_SearchTag) == "e") return at;
  }
  engine::Log::error("talk", table.name() + ": no row tagged \"e\" after row " + std::to_string(row) +
                                 " (column " + std::to_string(TalkColumns::Index_SearchTag) + "); the skip does not move");
  return -1;
}

void TalkAutoSkip::skipTalk(int row) {
  const int end = selectEndRow(row);
  // kSkipMoveStarted is a signal and not a row to show: the fade already carries the talk on. With
  // -1 the talk stays where it is.
  if (end < 0 || end == kSkipMoveStarted) return;
  talk_.ctrAdvTalk("", end);
}

// --- the menu button lock ---

void TalkAutoSkip::setMenuBtnLock(const std::string& buttonName, bool locked) {
  TalkSceneHost* host = talk_.scene();
  engine::GameObject* menu = host ? host->TalkMenu() : nullptr;
  const std::string path = "MenuOpenAllBtn/" + buttonName;
  if (!menu) {
    // The menu is made when it opens; there is nothing to lock until then.
    engine::Log::info("talk", "setMenuBtnLock ::: \"" + path + "\" (no menu is open)");
    return;
  }
  engine::GameObject* object = menu->find(path);
  if (!object) {
    engine::Log::error("talk", "setMenuBtnLock ::: no menu button \"" + path + "\" under " + menu->path());
    return;
  }
  // Input and tint are handled separately, so an object with only one of the two components is
  // still treated. Unlocking sets plain white and does not bring back an earlier tint.
  if (auto* button = object->getComponent<engine::Button>()) button->setInteractable(!locked);
  if (auto* picture = object->getComponent<engine::Graphic>()) {
    picture->setColor(locked ? kLockedTint : engine::Color::white());
  }
}

}  // namespace game
