#pragma once
// The hold-to-skip component of the talk window's skip button: while the
// pointer holds the button down, every frame taps the talk window once
// (TalkManager.OnClickWindow), so a typing line completes and a finished
// line moves on. Releasing the button or hiding it stops at once. Where
// the talk waits for something else (a question, a move) the taps do
// nothing, as a player's would.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace game {

class SM_Game;

class skipManager : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "skipManager";
  std::string_view typeName() const override { return kTypeName; }

  // The game scene controller, found from "SceneManager" at start.
  engine::Ref<SM_Game> GC_GameManager;
  bool buttonDownFlag = false;

  void OnButtonDown();
  void OnButtonUp();

  void start() override;
  void update() override;
  void onDisable() override;
  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
