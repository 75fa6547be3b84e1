#pragma once
// Runs every tween of the engine. (Filled in by the tween module.)
namespace engine {
class Clock;
class Engine;

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  // Advances every tween by the frame's scaled or unscaled time.
  void update(const Clock& clock);

 private:
  Engine& engine_;
};
}  // namespace engine
