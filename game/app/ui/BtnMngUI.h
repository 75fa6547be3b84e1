#pragma once
// Dims a button object and all its active descendants while the button may
// not be used (pictures, texts and their outlines), with the button's
// enabled state following. The engine draws no separate text shadow, so
// the shadow column stays empty.
#include <string_view>

#include "engine/core/Component.h"
#include "game/app/ui/ButtonColorDimmer.h"

namespace game {

class BtnMngUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BtnMngUI";
  std::string_view typeName() const override { return kTypeName; }

  void Btn_ClickActive(bool mEnable);
  const ButtonColorDimmer& colors() const { return colors_; }
  std::vector<ButtonColorDimmer::ColorPair> ColorS_Shadow;

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  ButtonColorDimmer colors_;
};

}  // namespace game
