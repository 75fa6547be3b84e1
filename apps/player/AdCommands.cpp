// The walkthrough commands of the adverts:
//
//   watch-ad   counts the house advert that is showing down to its end, as
//              a player who watches it would; a rewarded advert then earns
//              its reward (a game-over continue goes back to the question)
//
// It fails when no advert manager exists or no advert is showing.
#include "apps/player/AdCommands.h"

#include <string>

#include "apps/player/WalkHelpers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/HouseAdKit.h"

namespace player {

namespace {

StepResult watchAd(Walkthrough& w, const WalkCommand& /*command*/) {
  game::AdManager* ads = w.engine().findObjectOfType<game::AdManager>(true);
  if (!ads) return StepResult::fail("no AdManager in the loaded scenes");
  game::HouseAdKit* kit = ads->houseKit();
  if (!kit) return StepResult::fail("the advert manager's kit shows no house adverts");
  if (!kit->completeShowing()) return StepResult::fail("no advert is showing");
  return StepResult::pass("the advert was watched to the end");
}

}  // namespace

void addAdCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("watch-ad", watchAd, takes(0, "watch-ad"));
}

}  // namespace player
