#pragma once
// The controllers of the three ending templates that the ending stages add
// to the game scene. They reveal parts of their template after fixed
// delays and lead back to the title; the template draws the rest.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

// The common part: the return to the title, bound to the ending's button.
class EndingBase : public ExtendedBehaviour {
 public:
  void goTitle();
  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 protected:
  // The game scene controller on "SceneManager" (null, with a log line,
  // outside the game scene).
  SM_Game* FindGameManager();
};

// The true ending: its child "logo" shows 2 s after the template starts.
class trueEnd : public EndingBase {
 public:
  static constexpr std::string_view kTypeName = "trueEnd";
  std::string_view typeName() const override { return kTypeName; }
  static constexpr float kLogoDelay = 2.0f;

  SM_Game* GC_GameManager = nullptr;
  void start() override;
};

// The second normal ending: "bg_message" and "logo" show after 2 s.
class nomalEnd2 : public EndingBase {
 public:
  static constexpr std::string_view kTypeName = "nomalEnd2";
  std::string_view typeName() const override { return kTypeName; }
  static constexpr float kRevealDelay = 2.0f;

  SM_Game* GC_GameManager = nullptr;
  void start() override;
};

// The first normal ending: its template shows its content by itself.
class normalEnd1 : public EndingBase {
 public:
  static constexpr std::string_view kTypeName = "normalEnd1";
  std::string_view typeName() const override { return kTypeName; }
};

}  // namespace game
