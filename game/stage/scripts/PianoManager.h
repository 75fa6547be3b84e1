#pragma once
// The organ's keys in its close-up (zoom view "bg15_Zoom", stage 3-2).
// Each key is an object named by its digit and carries a PianoClick; the
// zoom view's root carries the PianoManager that hears every key. A press
// sounds the key and shows it sunk; its release adds the key's digit to
// what has been played, and every fifth digit the five are checked against
// the lid's code: the right five open the lid through the stage script,
// any other five are forgotten without a word, so the player starts again.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class PianoManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "PianoManager";
  static constexpr std::string_view kCode = "80572";
  std::string_view typeName() const override { return kTypeName; }

  std::string kenbanAnswer;  // the digits played since the last wrong five

  void kenbanOn(engine::GameObject* key);
  void kenbanOff(engine::GameObject* key);

 private:
  void check();
};

class PianoClick : public ExtendedBehaviour, public engine::PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "PianoClick";
  std::string_view typeName() const override { return kTypeName; }

  // The key's pressed picture; the other targets are kept for templates
  // that name them and are not used.
  engine::Ref<engine::GameObject> goTarger1;

  void kenbanOn();
  void kenbanOff();

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

 private:
  PianoManager* manager();
  bool bPressed = false;
};

}  // namespace game
