#include "game/items/selectItem.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/CloneName.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"

namespace game {

namespace {

bool isShown(const engine::GameObject* mark) { return mark && mark->activeSelf(); }

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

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
  if (!icon) icon = &gameObject();
  if (AudioManager* audio = AudioManager::instance()) audio->_Play("itemselect");
  // Icon names are the object names without "(Clone)" ("icon_item03"): the
  // stage scripts compare the selection with them.
  const std::string tapped = withoutClone(icon->name());
  engine::GameObject* mark = gameObject().findChild("select");
  std::string& selected = items->strSelectItem;
  engine::GameObject* selectedMark = items->iconMark(selected);

  if (!selected.empty() && (isShown(mark) || isShown(selectedMark))) {
    if (tapped.find(selected) != std::string::npos) {
      // The marked icon tapped again: open its close-up.
      const std::string name = selected;
      items->closeItemDetail(true, false, false);
      items->itemZm(name);
      items->strSelectItem.clear();
      return;
    }
    setShown(selectedMark, false);
    setShown(mark, true);
    items->strSelectItem = tapped;
    items->strOnItem = tapped;
    return;
  }
  if (!selected.empty() && selected != tapped) {
    setShown(selectedMark, false);
  } else {
    if (!items->strOnItem.empty()) setShown(items->iconMark(items->strOnItem), false);
    setShown(mark, true);
    items->strOnItem = tapped;
  }
  items->strSelectItem = tapped;
}

}  // namespace game
