/*
 * Carries out the menu's button commands, which arrive by name through receive and are matched to
 * methods in a message table. Closing and the help page work on scene objects directly, while the
 * title and sharing are handed to app-wide managers. Each manager is looked up when its command
 * runs, and a missing one is logged instead of stopping the game.
 */
#include "game/stage/components/CommonMenuMnager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/SceneName.h"
#include "game/services/SocialManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr const char* kChannel = "stage";

// The first active object of that name in the loaded scenes (the help page
// goes to the layer by its name, wherever the scene put it).
engine::GameObject* findSceneObjectNamed(engine::Engine& engine, std::string_view name) {
  // Passing false leaves inactive objects out, so a layer that is switched off counts as not
  // found.
  for (engine::GameObject* object : engine.allObjects(false)) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

}  // namespace

bool CommonMenuMnager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<CommonMenuMnager> table{
      {"destroyObj", &CommonMenuMnager::destroyObj},
      {"goTitle", &CommonMenuMnager::goTitle},
      {"openHelpObj", &CommonMenuMnager::openHelpObj},
      {"SNS", &CommonMenuMnager::SNS},
  };
  // A name the table does not know falls through to the base class, so messages handled there
  // still work on the menu.
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void CommonMenuMnager::destroyObj() {
  if (OnClose) {
    OnClose();
    // With OnClose set, destroying the menu is left to the callback. Without this return the menu
    // would go even when the callback means to keep it.
    return;
  }
  gameObject().destroy();
}

void CommonMenuMnager::goTitle() {
  engine::GameObject* button = gameObject().find(kTitleButton);
  // A missing object and an object without a Button both give null here. Either way the fault is
  // only logged and the load goes on, since the button's state matters just for blocking a second
  // tap.
  if (engine::Button* control = button ? button->getComponent<engine::Button>() : nullptr) {
    control->setInteractable(false);
  } else {
    engine::Log::error(kChannel, "CommonMenuMnager on " + gameObject().path() + ": no button \"" +
                                     std::string(kTitleButton) + "\"; the title loads all the same");
  }
  SceneLoadManager* loader = SceneLoadManager::Instance();
  if (!loader) {
    engine::Log::error(kChannel, "CommonMenuMnager on " + gameObject().path() +
                                     ": no SceneLoadManager; the title is not loaded");
    return;
  }
  loader->LoadScene(std::string(SceneName::Title), SceneLoadManager::DEFAULT_MOVE_WAIT);
}

void CommonMenuMnager::openHelpObj() {
  engine::GameObject* parent = findSceneObjectNamed(engine(), kHelpParent);
  if (!parent) {
    engine::Log::error(kChannel, "CommonMenuMnager on " + gameObject().path() + ": no scene object \"" +
                                     std::string(kHelpParent) + "\" for the help page");
    return;
  }
  // A missing or malformed template has logged its fault.
  uGUITools::AddChildOriginal(engine(), parent, kHelpTemplate);
}

void CommonMenuMnager::SNS() {
  if (SocialManager* social = SocialManager::Instance()) {
    social->call_SNS_Default();
    return;
  }
  engine::Log::warning(kChannel, "CommonMenuMnager: no SocialManager; nothing is shared");
}

}  // namespace game
