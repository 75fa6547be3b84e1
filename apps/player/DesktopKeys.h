#pragma once
// The desktop player's keys. A key acts through the button a tap would
// use: it presses the button's object with a pointer of its own, at the
// object's centre, and only when a tap there would reach that object, by
// the same aim a walkthrough's tap takes (PointerAim: the object shown and
// on the canvas, taps on, nothing over it, the button interactable). So a
// key can never do what the screen would not allow.
//
//   Space, Enter        tap the talk window while a talk runs
//   Ctrl (held)         hold the skip button while a talk runs
//   Escape              the game scene: the menu button; the title: the
//                       button that closes the open view
//   F12                 a screenshot to the user's pictures folder
// (F11 and Alt+Enter, full screen, are the window's: see SdlEventPump.)
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/SdlEvents.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace player {

class DesktopKeys {
 public:
  // The pointer ids of key presses, apart from the mouse (0) and touches.
  static constexpr int kTapPointer = 900;
  static constexpr int kHoldPointer = 901;

  // `screenshot` writes the window's picture to a file (true on success).
  DesktopKeys(engine::Engine& engine, std::function<bool(const std::filesystem::path&)> screenshot);

  void keyDown(const engine::KeyPress& key);
  void keyUp(const engine::KeyPress& key);
  // Once per frame, after the frame ran: lets go of the tap pressed before
  // it, so that the press and the release arrive in separate frames.
  void afterFrame();

 private:
  // Presses at the object's centre when a tap there reaches it: the point
  // pressed, or none.
  std::optional<engine::Vec2> press(engine::GameObject& target, int pointer);
  engine::GameObject* talkWindow();
  engine::GameObject* skipButton();
  engine::GameObject* menuButton();
  void takeScreenshot();

  engine::Engine& engine_;
  std::function<bool(const std::filesystem::path&)> screenshot_;
  std::optional<engine::Vec2> pendingRelease_;
  std::optional<engine::Vec2> held_;
};

// The folder F12 writes to: `xdg-user-dir PICTURES` when it names a
// folder, else ~/Pictures (else the working folder without a home).
std::filesystem::path picturesFolder();

}  // namespace player
