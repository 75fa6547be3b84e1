#pragma once
// A progress bar of two sprites: the foreground's horizontal scale follows
// the fraction; the text shows the rounded percentage. The bar can be
// hidden at once or faded out and in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ProgressBarSpriteMask : public engine::Component {
 public:
  static constexpr double kFadeSeconds = 0.25;

  engine::Ref<engine::GameObject> foreground;
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> percentText;

  void SetProgress(float fraction);
  // Both sprites white and transparent at once.
  void DisableBar();
  void DisableBarAnimation();
  void EnableBar();

 private:
  void fadeTo(float alpha);
};

}  // namespace game
