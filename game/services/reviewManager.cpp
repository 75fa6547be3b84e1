/*
 * Answers two named messages of the pop-up: one hands the request to the current SocialManager, or
 * does nothing when there is none, and the other destroys the object this component sits on.
 */
#include "game/services/reviewManager.h"

#include "engine/core/GameObject.h"
#include "game/services/SocialManager.h"

namespace game {

bool reviewManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<reviewManager> table{
      {"openReview", &reviewManager::openReview},
      {"closePopUp", &reviewManager::closePopUp},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void reviewManager::openReview() {
  if (SocialManager* social = SocialManager::Instance()) social->call_ReviewURL();
}

void reviewManager::closePopUp() { gameObject().destroy(); }

}  // namespace game
