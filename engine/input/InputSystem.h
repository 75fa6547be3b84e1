#pragma once
// Pointer input and its dispatch to interface objects. (Filled in by the
// input module.)
namespace engine {
class Engine;

class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  // Delivers the pointer events queued since the last frame.
  void processFrame();

 private:
  Engine& engine_;
};
}  // namespace engine
