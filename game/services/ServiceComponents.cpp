/*
 * Makes the service components known to the registry by name, with the fields that can be set from
 * outside. SocialManager and reviewManager are registered without fields.
 */
#include "game/services/ServiceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/NetworkExtensions.h"
#include "game/services/OpenURL.h"
#include "game/services/SocialManager.h"
#include "game/services/reviewManager.h"

namespace game {

void registerServiceComponents(engine::ComponentRegistry& registry) {
  registry.add<NetworkExtensions>("NetworkExtensions", [](engine::Fields<NetworkExtensions>& f) {
    // NetworkExtensions::awake writes this same field when the settings hold a valid wait.
    f.field("headWaitSeconds", &NetworkExtensions::headWaitSeconds);
  });
  registry.add<SocialManager>("SocialManager");
  registry.add<OpenURL>("OpenURL", [](engine::Fields<OpenURL>& f) {
    // The names follow the order of EnumURLType's values, 0 to 7; keep the two in step when adding
    // a type.
    f.enumField("mURLType", &OpenURL::mURLType,
                {"Customize", "OfficialTwitter", "AppliOfficialSite", "AppliSite", "PrivacyPolicy", "RulesOnUse",
                 "DispBaseOnSpeTrade", "Mail"});
    f.field("mURLString", &OpenURL::mURLString);
  });
  registry.add<reviewManager>("reviewManager");
}

}  // namespace game
