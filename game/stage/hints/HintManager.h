#pragma once
// The hint pop-up "Game/hintpop": its walkthrough button opens the
// walkthrough web page of the stage being played, its close button
// destroys the pop-up. The pop-up's captions and buttons are set up by
// SM_Game.showHintPopUp when it is made.
//
// The pages are the game's settings "walkthroughPage1" to
// "walkthroughPage12" (GameSettings); a page whose address is not set
// logs one line and opens nothing.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class HintManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "HintManager";
  std::string_view typeName() const override { return kTypeName; }

  // The walkthrough page (1 to 12) of a stage code; 0 for a stage without
  // one (chapter 0, the side stories, no stage).
  static int walkthroughPageOf(std::string_view stageCode);

  // Opens the page of GlobalData.sPlayingCsvName; the pop-up stays open.
  void openKouryakuSite();
  void closePopUp();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace game
