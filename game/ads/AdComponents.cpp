/*
 * Binds the advert components to the names templates use, each with a list that ties a field name
 * to the member it fills. The field names are part of the template format, so renaming one breaks
 * templates that set it.
 */
#include "game/ads/AdComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/HouseAdCard.h"
#include "game/ads/IDFA.h"
#include "game/ads/InitializeServices.h"

namespace game {

void registerAdComponents(engine::ComponentRegistry& registry) {
  registry.add<AdManager>("AdManager", [](engine::Fields<AdManager>& f) {
    f.field("rewardedAdUnitId", &AdManager::rewardedAdUnitId);
    f.field("adInterstitialUnitId", &AdManager::adInterstitialUnitId);
    f.field("bannerAdUnitId_Bottom", &AdManager::bannerAdUnitId_Bottom);
    f.field("bannerAdUnitId_Top", &AdManager::bannerAdUnitId_Top);
  });
  registry.add<HouseAdCard>("HouseAdCard", [](engine::Fields<HouseAdCard>& f) {
    f.field("seconds", &HouseAdCard::seconds);
    f.field("countdownLabel", &HouseAdCard::countdownLabel);
  });
  // Registered without a field list, so it offers templates no field to set.
  registry.add<IDFA>("IDFA");
  registry.add<InitializeServices>("InitializeServices", [](engine::Fields<InitializeServices>& f) {
    f.field("environment", &InitializeServices::environment);
  });
}

}  // namespace game
