/*
 * Progress is drawn by scaling the foreground, while hiding and showing work on the alpha of both
 * sprites and leave the objects active. DisableBar sets the colour directly; the two animated
 * methods share fadeTo and differ only in the alpha they aim for.
 */
#include "game/effects/widgets/ProgressBarSpriteMask.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/effects/widgets/ProgressBar.h"

namespace game {

void ProgressBarSpriteMask::SetProgress(float fraction) {
  if (engine::GameObject* front = foreground.get()) {
    // The whole scale is read first so that y and z survive; a fraction of 0.4 changes x alone to
    // 0.4.
    engine::Vec3 scale = front->localScale();
    scale.x = fraction;
    front->setLocalScale(scale);
  }
  if (engine::Label* text = labelOf(percentText)) text->setText(PercentText(fraction));
}

void ProgressBarSpriteMask::DisableBar() {
  for (engine::GameObject* sprite : {foreground.get(), background.get()}) {
    // A missing sprite, or one without a Graphic, is skipped, so a bar with only one of the two
    // still works.
    if (auto* graphic = sprite ? sprite->getComponent<engine::Graphic>() : nullptr) graphic->setColor({1, 1, 1, 0});
  }
}

void ProgressBarSpriteMask::fadeTo(float alpha) {
  for (engine::GameObject* sprite : {foreground.get(), background.get()}) {
    if (sprite) engine().tweens().alpha(*sprite, alpha, kFadeSeconds);
  }
}

void ProgressBarSpriteMask::DisableBarAnimation() { fadeTo(0); }
void ProgressBarSpriteMask::EnableBar() { fadeTo(1); }

}  // namespace game
