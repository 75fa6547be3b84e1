#pragma once
// A frame-stepped alpha fade of one image: every frame the alpha moves by
// half of `fadeValue` (in 0..255 units) from `From` towards `To`. At the end
// the image has exactly `To`, a fade to 0 hides the object, the message
// `stFunctionName` goes to `goTarget` when both are set, and with
// `EndDestroyFlg` the fader's object is destroyed. Starting a fade first
// hides every fader of the effect canvas (uGUI_EffectCanvas).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class uGUI_Alpha : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "uGUI_Alpha";
  std::string_view typeName() const override { return kTypeName; }

  struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
  };

  // The image (the Image on this object when not set).
  engine::Ref<engine::Image> ugui_img;
  // The image's colour when the object woke, and the alpha last applied.
  Color32 imgColor;
  uint8_t nowAlpha = 255;
  bool AutoPlay = false;
  uint8_t From = 0;
  uint8_t To = 255;
  int32_t fadeValue = 5;
  engine::Ref<engine::GameObject> goTarget;
  std::string stFunctionName;
  bool EndDestroyFlg = false;

  void MoveAlpha_SetData(uint8_t from, uint8_t to, int32_t step);
  void MoveAlpha_SetData(uint8_t from, uint8_t to, int32_t step, engine::GameObject* target,
                         const std::string& functionName);
  void MoveAlpha();
  bool IsFading() const { return fading_; }

  void awake() override;
  void start() override;

 private:
  engine::Routine scMoveAlpha(uint64_t generation);
  // Keeps the recorded red, green and blue.
  void ApplyAlpha(uint8_t alpha);
  void EndEvent();

  uint64_t generation_ = 0;
  bool fading_ = false;
};

}  // namespace game
