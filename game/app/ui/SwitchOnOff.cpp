/*
 * isOn is the single source of truth, and both pictures are redrawn from it after every change.
 * ShowPictures applies it at once through the active flags, while CrossFade starts two alpha
 * tweens. Either picture may be missing.
 */
#include "game/app/ui/SwitchOnOff.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {

void setAlpha(engine::GameObject& object, float alpha) {
  if (auto* graphic = object.getComponent<engine::Graphic>()) graphic->setAlpha(alpha);
}

}  // namespace

void SwitchOnOff::start() { ShowPictures(); }

void SwitchOnOff::ShowPictures() {
  if (engine::GameObject* on = Image_On.get()) {
    on->setActive(isOn);
    // Full alpha is restored because an earlier fade may have left the picture at 0.
    setAlpha(*on, 1);
  }
  if (engine::GameObject* off = Image_Off.get()) {
    off->setActive(!isOn);
    setAlpha(*off, 1);
  }
}

void SwitchOnOff::On() {
  isOn = true;
  ShowPictures();
}

void SwitchOnOff::Off() {
  isOn = false;
  ShowPictures();
}

void SwitchOnOff::SetOposite() {
  isOn = !isOn;
  ShowPictures();
}

void SwitchOnOff::CrossFade() {
  engine::TweenManager& tweens = engine().tweens();
  auto fade = [&](engine::GameObject& picture, bool showing) {
    // ShowPictures may have made this picture inactive, so it is switched on before fading in. The
    // one fading out stays active and ends at alpha 0.
    if (showing) picture.setActive(true);
    // Each fade starts from a full end value: a tap in mid-fade jumps to 0 or 1 first.
    setAlpha(picture, showing ? 0.0f : 1.0f);
    if (auto tween = tweens.alpha(picture, showing ? 1.0f : 0.0f, FadeTimer)) tween->setEase(engine::Ease::InSine);
  };
  if (engine::GameObject* on = Image_On.get()) fade(*on, isOn);
  if (engine::GameObject* off = Image_Off.get()) fade(*off, !isOn);
}

void SwitchOnOff::onPointerClick(const engine::PointerEvent&) {
  if (!Interactabel) return;
  isOn = !isOn;
  if (isFade) {
    CrossFade();
  } else {
    ShowPictures();
  }
  // Raised after the flip, without waiting for the fade to finish.
  OnClick.invoke(isOn);
}

}  // namespace game
