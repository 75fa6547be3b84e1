#pragma once
// The eye blink of a portrait slot. The slot's "eye" picture steps through
// the frames "chara/<slot>/<slot>_eye_1" to "_eye_5": the open eye (frame 1)
// stays 2 to 7 s, the closing and opening frames 0.1 s each. A missing
// frame ends the blinking with the eye picture left empty. The talk engine
// adds a fresh blink every time it shows a portrait; timers stop when the
// slot is hidden.
#include <string>

#include "game/app/ui/WaitBehaviour.h"

namespace engine {
class Image;
}

namespace game {

class GameCharaBlink : public WaitBehaviour {
 public:
  static constexpr std::string_view kTypeName = "GameCharaBlink";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr int kFrames = 5;
  static constexpr float kOpenMin = 2.0f;
  static constexpr float kOpenMax = 7.0f;
  static constexpr double kFrameTime = 0.1;

  void start() override;

  // Puts the open eye back and stops the running blink.
  void DestroyEyeBlink(const std::string& path);

  int frame() const { return counter_; }
  bool running() const { return running_; }

 private:
  void runFrame();
  engine::Image* eyeImage();

  std::string path_;
  int counter_ = 1;
  bool running_ = false;
  engine::Scheduler::TimerId timer_{};
  bool hasTimer_ = false;
};

}  // namespace game
