/*
 * Passes mask, colour and ray-block changes on to the FadeImage of the same object, and chains a
 * FadeOut to the end of a FadeIn for whole transitions. The overloads that take a number look the
 * mask up in MaskTexture and end in the FadeMask overload. On an object without a FadeImage these
 * changes are dropped without a log line.
 */
#include "game/app/FadeMng.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void FadeMng::awake() { Cover(); }

FadeImage* FadeMng::Cover() {
  // The search is repeated while C_fI is empty, so a FadeImage added after awake is still found.
  if (!C_fI) C_fI = gameObject().getComponent<FadeImage>();
  return C_fI.get();
}

void FadeMng::UpdateMaskTexture(int TypeIndex, const engine::Color& mColor) {
  // With the three default masks 0 to 2 pass; -1 or 3 is logged and leaves both mask and colour as
  // they were.
  if (TypeIndex < 0 || TypeIndex >= static_cast<int>(MaskTexture.size())) {
    engine::Log::error("ui", "FadeMng on " + gameObject().path() + ": no mask number " + std::to_string(TypeIndex) +
                                 " (MaskTexture holds " + std::to_string(MaskTexture.size()) + ")");
    return;
  }
  UpdateMaskTexture(MaskTexture[static_cast<size_t>(TypeIndex)], mColor);
}

void FadeMng::UpdateMaskTexture(int TypeIndex) { UpdateMaskTexture(TypeIndex, engine::Color::black()); }

void FadeMng::UpdateMaskTexture(FadeMask mTexture, const engine::Color& mColor) {
  if (FadeImage* cover = Cover()) {
    cover->UpdateMaskTexture(mTexture);
    cover->UpdateColor(mColor);
  }
}

void FadeMng::UpdateMaskTexture(FadeMask mTexture) { UpdateMaskTexture(mTexture, engine::Color::black()); }

void FadeMng::UpdateMaskTexture(const engine::Color& mColor) {
  if (FadeImage* cover = Cover()) cover->UpdateColor(mColor);
}

void FadeMng::Fade_WrappingSwitch(float fadeinTime, float fadeoutTime, Action action) {
  // FadeOut starts from FadeIn's callback, and action travels on to it. The callback captures
  // this, so the manager has to outlive the fade-in.
  FadeIn(fadeinTime, [this, fadeoutTime, action = std::move(action)] { FadeOut(fadeoutTime, action); });
}

void FadeMng::Fade_WrappingSwitch(float fadeinTime, float fadeoutTime) {
  Fade_WrappingSwitch(fadeinTime, fadeoutTime, Action{});
}

void FadeMng::Fade_WrappingSwitchBtAction(float fadeinTime, float fadeoutTime, Action betweenaction,
                                          Action action) {
  FadeIn(fadeinTime, [this, fadeoutTime, betweenaction = std::move(betweenaction), action = std::move(action)] {
    // Runs before FadeOut is started, so what it changes is in place before uncovering begins; an
    // empty one is skipped.
    if (betweenaction) betweenaction();
    FadeOut(fadeoutTime, action);
  });
}

void FadeMng::RayBlock(bool flag) {
  if (FadeImage* cover = Cover()) cover->RayBlock(flag);
}

}  // namespace game
