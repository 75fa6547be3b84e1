#pragma once
// The talk engine's auto mode, text speed and skip: the speed buttons of the
// talk window (0 normal, 1 auto, 2 fast, 9 instant) and the typewriter
// speeds they set, the auto timer that taps the window after a completed
// line, the skip buttons, the skip to the end of a talk block and the lock
// of the menu's buttons.
//
// TalkManager owns one of these and forwards the operations the stage
// scripts and the scene's buttons use ("Call_TextAuto", "changeAutoMode",
// "skipTalk", "activeSkip"). The timer runs on the talk manager's scheduler,
// so it stops with the talk manager.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Scheduler.h"
#include "game/talk/TalkEnums.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class TalkManager;

class TalkAutoSkip {
 public:
  // Typewriter speeds (seconds per character) of the speed buttons.
  static constexpr float kNormalTextSpeed = 0.05f;
  static constexpr float kAuto2TextSpeed = 0.017f;
  static constexpr float kInstantTextSpeed = 0.001f;
  // The wait of the auto timer after a completed line.
  static constexpr float kAutoTurnSeconds = 1.0f;
  // The row selectEndRow answers when it started a fade-and-move step.
  static constexpr int kSkipMoveStarted = 9999;

  explicit TalkAutoSkip(TalkManager& talk) : talk_(talk) {}
  TalkAutoSkip(const TalkAutoSkip&) = delete;
  TalkAutoSkip& operator=(const TalkAutoSkip&) = delete;

  // --- scene objects (set by the scene template) ---
  // The skip buttons; the talk window's "skip" and "skipAd" when not set.
  engine::Ref<engine::GameObject> goSkipBtn;
  engine::Ref<engine::GameObject> goAdSkipBtn;
  // While set, the auto timer does nothing when it fires.
  bool bAutoReturn = false;

  // --- auto mode and speed ---
  // The property AutoMode; setting it while in Skip first switches taps
  // back on.
  enumTextAutoMode AutoMode() const { return emAutoMode_; }
  void AutoMode(enumTextAutoMode mode);
  // A speed button of the talk window: 0 normal, 1 auto, 2 fast, 9 instant.
  void Call_TextAuto(int speedButton);
  void changeAutoMode();
  // "Auto" and "Auto2" name their modes; any other text is None.
  static enumTextAutoMode chkEnumTextAutoMode(std::string_view text);
  // The auto interval in seconds last set.
  float fTalkInterValQ() const { return fTalkInterValQ_; }
  // What a completed line does in Auto (the completion action's part).
  void autoTurnAfterLine();
  // Starts the auto timer (replacing a pending one): after `interval`
  // seconds it taps the talk window unless bAutoReturn is set.
  void scAutoModeTalk(float interval);
  bool autoTimerPending() const { return autoTimerPending_; }
  void cancelAutoTimer();

  // --- skip ---
  engine::GameObject* skipButton() const;
  engine::GameObject* adSkipButton() const;
  void chkSkipBth();
  void activeSkip();
  // Hides both skip buttons (a one-row talk, a question, a wrong answer).
  void hideSkipButtons();
  // Skips to the end of the block from `row`: the next row tagged "e" is
  // shown, unless a row with a view comes first, which the talk fades to.
  void skipTalk(int row);
  int selectEndRow(int row);

  // --- the menu button lock ---
  void setMenuBtnLock(const std::string& buttonName, bool locked);

 private:
  static void setTextSpeedChange(engine::Label& label, std::string_view speedName, float speed);

  TalkManager& talk_;
  enumTextAutoMode emAutoMode_ = enumTextAutoMode::None;
  float fTalkInterValQ_ = 0;
  engine::Scheduler::TimerId autoTimer_ = 0;
  bool autoTimerPending_ = false;
};

}  // namespace game
