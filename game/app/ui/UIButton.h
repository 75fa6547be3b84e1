#pragma once
// The game's sounding button: the press animation of ButtonElastic, and on
// every accepted press the button's sound (oSoundName when set, else the
// sound of mSoundName without its "se_", none for None). A refused press
// (a tween aimed at the button runs, or it is not interactable) is silent.
#include <string>
#include <string_view>

#include "game/app/ui/ButtonColorDimmer.h"
#include "game/app/ui/ButtonElastic.h"
#include "game/audio/ButtonSound.h"

namespace game {

class UIButton : public ButtonElastic {
 public:
  static constexpr std::string_view kTypeName = "UIButton";
  std::string_view typeName() const override { return kTypeName; }

  std::string oSoundName;
  ButtonSound::SoundName mSoundName = ButtonSound::SoundName::se_button;

  // Checks that oSoundName names a clip of the pack (one line when not).
  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

  // Shows the button as usable (its remembered colours) or dimmed; with
  // `IncludeChild` its active descendants too; with `ButtonClickOFF` the
  // button's interactable state follows `mEnable`.
  void IsInteractable_SetButtonColor(bool mEnable, bool IncludeChild, bool ButtonClickOFF);
  const ButtonColorDimmer& colors() const { return colors_; }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  ButtonColorDimmer colors_;
};

// The same button on a picture without a caption.
class UIButtonWithoutText : public UIButton {
 public:
  static constexpr std::string_view kTypeName = "UIButtonWithoutText";
  std::string_view typeName() const override { return kTypeName; }
};

}  // namespace game
