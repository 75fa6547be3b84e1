#include "game/stage/components/DestoryObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"

namespace game {

bool DestoryObj::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<DestoryObj> table{
      {"destoryObj", &DestoryObj::destoryObj},
      {"SelectDestoryObj", &DestoryObj::SelectDestoryObj},
      {"DestoryObjZmBg", &DestoryObj::DestoryObjZmBg},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void DestoryObj::destoryObj(engine::GameObject* object) { destroyAndRelease(object); }

void DestoryObj::SelectDestoryObj() { destroyAndRelease(&gameObject()); }

void DestoryObj::DestoryObjZmBg() {
  if (AudioManager* audio = AudioManager::instance()) audio->_Play("cancel");
  engine::GameObject* scene = engine().find("SceneManager");
  if (ItemManager* items = scene ? scene->getComponent<ItemManager>() : nullptr) items->destroyTopBgZm();
  releaseUnused();
}

void DestoryObj::destroyAndRelease(engine::GameObject* object) {
  if (object) object->destroy();
  releaseUnused();
}

void DestoryObj::releaseUnused() {
  engine::ResourceStore& store = engine().resources();
  store.releaseUnused();
  // Destruction is carried out at the end of the frame (of this one, or of
  // the next when called between frames): what the destroyed objects held
  // becomes free only then. While this component lives on it releases once
  // more after that; when its own object went, the next release anywhere in
  // the game picks those resources up.
  if (isDestroyed()) return;
  const int64_t after = engine().clock().frameCount() + (engine().inFrame() ? 1 : 2);
  scheduler().everyFrame([this, after] {
    if (engine().clock().frameCount() < after) return true;
    engine().resources().releaseUnused();
    return false;
  });
}

}  // namespace game
