/*
 * Passes a tap on a header icon on to the scene's ItemManager, which holds the selection. The icon
 * itself keeps only a cached reference to that manager, and start looks it up and hands the tap
 * sound to the audio manager beforehand.
 */
#include "game/items/selectItem.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/CloneName.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"

namespace game {

bool selectItem::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<selectItem> table{
      {"selectItemFunc", &selectItem::selectItemFunc},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void selectItem::start() {
  manager();
  if (AudioManager* audio = AudioManager::instance()) audio->_SetData_SE("itemselect", 1, false, false);
}

ItemManager* selectItem::manager() {
  // Searched again on each call until found, so a manager that was missing at start can still be
  // picked up by a later tap.
  if (!ItemMng) {
    if (engine::GameObject* scene = engine().find("SceneManager")) ItemMng = scene->getComponent<ItemManager>();
  }
  return ItemMng.get();
}

void selectItem::selectItemFunc(engine::GameObject* icon) {
  ItemManager* items = manager();
  if (!items) {
    engine::Log::error("items", "selectItem on " + gameObject().path() + ": no ItemManager on \"SceneManager\"");
    return;
  }
  // A message without an icon object counts as a tap on this one.
  if (!icon) icon = &gameObject();
  if (AudioManager* audio = AudioManager::instance()) audio->_Play("itemselect");
  // Icon names are the object names without "(Clone)" ("icon_item03"): the
  // stage scripts compare the selection with them.
  items->selectIcon(withoutClone(icon->name()), gameObject().findChild("select"));
}

}  // namespace game
