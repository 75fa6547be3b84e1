#pragma once
// A spinner: turns its picture clockwise at 360 degrees a second while
// animating. When its scene starts it starts turning if _DefaultIsShow is
// set, otherwise it hides itself.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingIndicator : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "LoadingIndicator";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr float kDegreesPerSecond = -360.0f;

  bool _DefaultIsShow = true;
  // The picture that turns and hides (this object when not set).
  engine::Ref<engine::GameObject> goIndicator;

  // Shows the spinner and turns it every frame.
  void StartAnimation();
  // Stops turning; the spinner stays visible.
  void StopAnimation();
  void Hide();
  bool IsAnimating() const { return animating_; }

  void start() override;
  void update() override;

 private:
  engine::GameObject& Indicator();

  bool animating_ = false;
};

}  // namespace game
