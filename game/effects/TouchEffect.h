#pragma once
// A small burst at every touch. The first one registers itself and survives
// scene changes; a later one destroys its own object.
//
// The burst `tapEffect` is an object of the canvas whose look is carried by
// its pre-authored tweens (a template's TweenAnimation components): in every
// frame in which the primary pointer goes down, the burst is moved to the
// pointer, shown, and its tweens are played again from their start. The
// canvas is the world here, so the pointer's canvas point is used as it is.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/ui/SingletonMB.h"

namespace engine {
class GameObject;
}

namespace game {

class TouchEffect : public SingletonMB<TouchEffect> {
 public:
  static constexpr std::string_view kTypeName = "TouchEffect";

  engine::Ref<engine::GameObject> tapEffect;

  // The burst at a canvas point (what a press does).
  void Emit(engine::Vec2 canvasPoint);

  void start() override;
  void update() override;

 private:
  uint64_t pressesSeen_ = 0;
};

}  // namespace game
