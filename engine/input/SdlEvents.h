#pragma once
// The desktop player's event pump: drains SDL's event queue, turns the
// mouse's left button and touches into pointer input (window pixels mapped
// to canvas coordinates through the window's letterbox), toggles full
// screen on F11 and Alt+Enter, and reports quit requests, resizes and key
// presses and releases to the app.
#include <string>
#include <vector>

namespace engine {

class InputSystem;
class SdlRenderer;

struct KeyPress {
  std::string name;  // SDL's key name: "Space", "Return", "Escape", "F11", "A", ...
  bool repeat = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct SdlFrameEvents {
  bool quit = false;
  bool resized = false;
  std::vector<KeyPress> keys;     // pressed, in order
  std::vector<KeyPress> released;  // let go, in order
};

class SdlEventPump {
 public:
  SdlEventPump(InputSystem& input, SdlRenderer& window) : input_(input), window_(window) {}

  // Handles every pending SDL event.
  SdlFrameEvents poll();

 private:
  InputSystem& input_;
  SdlRenderer& window_;
  bool mouseDown_ = false;
};

}  // namespace engine
