#pragma once
// The typewriter of the talk window: types a line into a text label one
// character (code point) at a time on the game clock.
//
// Inline tags of a line:
//   "[speed=N]"        from here on wait N seconds per character (only while
//                      _defaultSpeed is the tag-driven 0.05; a number that
//                      does not parse means 0.05). Never shown.
//   "[" 6 chars "]"    copied into the text at once.
//   <b> <i> <size=N> <color=VALUE> and </b> </i> </size> </color>
//                      copied at once; while a line is partly shown, every
//                      open tag is closed after the typed characters so
//                      the label always gets well-formed markup.
// Tags cost no wait; every other character is followed by its delay, and
// the completion action runs after the last one (or on a skip), once per
// line.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/time/Routine.h"
#include "game/app/ui/WaitBehaviour.h"

namespace game {

class TypeTextComponent : public WaitBehaviour {
 public:
  using OnComplete = std::function<void()>;

  // The delay at which speed tags decide the pace.
  static constexpr float kTagDrivenSpeed = 0.05f;

  std::string_view typeName() const override { return "TypeTextComponent"; }

  // Starts typing `text`; a speed of 0 or less keeps _defaultSpeed, any
  // other speed becomes the new _defaultSpeed. A line still being typed is
  // dropped without its completion action.
  void SetText(const std::string& text, float speed);
  // Stops typing, shows _finalText whole and runs the completion action.
  // Does nothing when no line is waiting to be completed.
  void SkipTypeText();
  // True from SetText until the line is complete. A run stopped by
  // deactivating the object leaves the line open, so a skip still
  // completes it.
  bool IsSkippable() const { return lineOpen_; }
  void SetOnComplete(OnComplete action) { _onCompleteCallback = std::move(action); }
  void setChangeSpeed(float speed) { _defaultSpeed = speed; }

  // Seconds per character.
  float _defaultSpeed = kTagDrivenSpeed;
  // The label typed into; the label on this object when not set.
  engine::Ref<engine::Label> label;
  // What has been typed so far, markup included.
  std::string _currentText;
  // The whole line without its speed tags.
  std::string _finalText;
  OnComplete _onCompleteCallback;

  static constexpr float fFastSpeedText = 0.01f;
  static constexpr float fHighSpeedText = 0.03f;
  static constexpr float fLowSpeedText = 0.1f;

 private:
  engine::Label* FindLabel();
  void Show(const std::string& text);
  // The typing run: one token at a time, waiting after each character.
  // Waits are counted from when the previous one was due, not from the
  // frame that noticed it, so the pace holds at any frame rate (several
  // characters appear in one frame when the delay is shorter than it).
  engine::Routine TypeRoutine(std::u32string text);
  float DelayAfterCharacter(float& tagDelay) const;
  void CompleteLine();

  bool lineOpen_ = false;
  // Bumped by every new line and skip, so a run's completion can never
  // complete a line that replaced it.
  unsigned run_ = 0;
};

}  // namespace game
