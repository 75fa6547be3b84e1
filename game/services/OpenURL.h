#pragma once
// A button that opens one of the game's addresses: when its scene starts
// it adds to its button's click actions the sound "button" and then the
// opening that its type names (a fixed address of SocialManager, the
// contact mail, or its own `mURLString`).
#include <string>
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

enum class EnumURLType {
  Customize = 0,
  OfficialTwitter = 1,
  AppliOfficialSite = 2,
  AppliSite = 3,
  PrivacyPolicy = 4,
  RulesOnUse = 5,
  DispBaseOnSpeTrade = 6,
  Mail = 7,
};

class OpenURL : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "OpenURL";
  std::string_view typeName() const override { return kTypeName; }

  EnumURLType mURLType = EnumURLType::Customize;
  std::string mURLString;

  void start() override;
  // What a click does after the sound.
  void Open() const;
};

}  // namespace game
