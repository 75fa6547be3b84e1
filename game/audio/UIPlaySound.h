#pragma once
// Plays an interface sound when the button of its object is clicked, with
// the same choice of sound and the same test as ButtonSound. It attaches to
// the button when its scene starts; an object without a button is logged.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/audio/ButtonSound.h"

namespace game {

class UIPlaySound : public engine::Component {
 public:
  using SoundName = ButtonSound::SoundName;

  static constexpr std::string_view kTypeName = "UIPlaySound";
  std::string_view typeName() const override { return kTypeName; }

  std::string oSoundName;
  SoundName mSoundName = SoundName::None;

  // Checks that oSoundName names a clip of the pack (one line when not).
  void awake() override;
  void start() override;
  // The click action.
  void PlaySound();
};

}  // namespace game
