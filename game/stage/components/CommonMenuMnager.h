#pragma once
// The in-game menu (the template "Common/Menu"): closing it, going back to
// the title, opening the help page and the share button.
#include <functional>
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class CommonMenuMnager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "CommonMenuMnager";
  std::string_view typeName() const override { return kTypeName; }

  // The objects and the template the menu works with.
  static constexpr std::string_view kTitleButton = "btn/title";
  static constexpr std::string_view kHelpTemplate = "Game/help";
  static constexpr std::string_view kHelpParent = "Panel_GameUIlBottom";

  // Replaces the plain close when set (a menu opened from code that must
  // run its own close).
  std::function<void()> OnClose;

  // Runs OnClose when set, otherwise destroys the menu object.
  void destroyObj();
  // Makes "btn/title" non-interactive (no second tap) and loads the title
  // with the standard 0.8 s fade.
  void goTitle();
  // A new help page under the scene object "Panel_GameUIlBottom".
  void openHelpObj();
  void SNS();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
