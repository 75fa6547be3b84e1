#include "game/effects/uGUI_Alpha.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/effects/uGUI_EffectCanvas.h"

namespace game {

namespace {
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(value * 255.0f)); }
}  // namespace

void uGUI_Alpha::awake() {
  if (!ugui_img) ugui_img = gameObject().getComponent<engine::Image>();
  if (engine::Image* image = ugui_img.get()) {
    engine::Color c = image->color();
    imgColor = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    nowAlpha = imgColor.a;
  }
}

void uGUI_Alpha::start() {
  if (AutoPlay) MoveAlpha();
}

void uGUI_Alpha::MoveAlpha_SetData(uint8_t from, uint8_t to, int32_t step) {
  MoveAlpha_SetData(from, to, step, nullptr, "");
}

void uGUI_Alpha::MoveAlpha_SetData(uint8_t from, uint8_t to, int32_t step, engine::GameObject* target,
                                   const std::string& functionName) {
  From = from;
  To = to;
  fadeValue = step;
  goTarget = target;
  stFunctionName = functionName;
  MoveAlpha();
}

void uGUI_Alpha::MoveAlpha() {
  if (uGUI_EffectCanvas* canvas = uGUI_EffectCanvas::instance.get()) canvas->setActivS(false);
  if (From == To) return;
  gameObject().setActive(true);
  // A new fade replaces one in progress (whose routine sees the new
  // generation and stops).
  ++generation_;
  scheduler().start(scMoveAlpha(generation_));
}

engine::Routine uGUI_Alpha::scMoveAlpha(uint64_t generation) {
  fading_ = true;
  const float step = static_cast<float>(fadeValue) * 0.5f;
  const float to = To;
  // A fade with no progress per frame would never end: it ends at once.
  if (step > 0) {
    // Both directions start at `From`, so a fade from a visible alpha does
    // not flash to transparent first.
    float alpha = From;
    const bool rising = From < To;
    while (true) {
      alpha += rising ? step : -step;
      if (rising ? !(alpha < to) : !(alpha > to)) break;
      ApplyAlpha(static_cast<uint8_t>(alpha));
      co_await engine::nextFrame();
      if (generation != generation_) co_return;
    }
  }
  fading_ = false;
  ApplyAlpha(To);
  if (To == 0) gameObject().setActive(false);
  EndEvent();
}

void uGUI_Alpha::ApplyAlpha(uint8_t alpha) {
  nowAlpha = alpha;
  if (engine::Image* image = ugui_img.get()) {
    image->setColor(engine::Color::rgba8(imgColor.r, imgColor.g, imgColor.b, alpha));
  }
}

void uGUI_Alpha::EndEvent() {
  if (goTarget && !stFunctionName.empty()) engine().send(*goTarget, stFunctionName);
  if (EndDestroyFlg) gameObject().destroy();
}

}  // namespace game
