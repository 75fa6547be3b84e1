#pragma once
// The side story "m-1", The Lake in Summer: talk and stills only, so the
// header that explores the house is hidden. The first row's "eventbg" puts
// the still viewer behind the portraits, so that the stills of the lake are
// the backdrop the two friends talk in front of; "water" / "water-off" show
// and hide the lake water splashed over Nagi's portrait. The end of "s1"
// opens the menu of Toya's three theories; "s2" and "s3" end in a white
// fade to their endings, "s4" in the side story's game over.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class mizugi_script : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "mizugi_script";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  static constexpr std::string_view kMenuTemplate = "Game/mizugiMenu";
  static constexpr std::string_view kEndingOne = "ending/mizugiED1";
  static constexpr std::string_view kEndingTwo = "ending/mizugiED2";
  static constexpr float kEndingFadeSeconds = 1.0f;

  void vir_Start() override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;

 private:
  void showTheoryMenu();
  // The white fade out and in; at its middle the ending `path` replaces
  // the talk, with the upper and lower interface layers put away.
  void fadeToEnding(std::string_view path);
  void showEnding(std::string_view path);
  void showGameOver();
  void showSplashOnNagi(bool shown);
};

}  // namespace game
