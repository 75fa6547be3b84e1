#include "engine/core/SceneResources.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

namespace {

// Loads through `load` once per scene; the key names the kind, so that a
// template and a picture of one path never meet.
template <class T, class Load>
std::shared_ptr<const T> heldByScene(GameObject& asking, std::string_view kind, std::string_view path, Load load) {
  Scene* scene = asking.scene();
  const std::string key = std::string(kind) + ":" + std::string(path);
  if (scene && scene->holdsResource(key)) return scene->heldResource<T>(key);
  std::shared_ptr<const T> loaded = load(asking.engine().resources());
  if (scene) scene->holdResource(key, loaded);
  return loaded;
}

}  // namespace

std::shared_ptr<const Template> loadTemplateHeldByScene(GameObject& asking, std::string_view path) {
  return heldByScene<Template>(asking, "template", path,
                               [&](ResourceStore& store) { return store.loadTemplate(path); });
}

std::shared_ptr<const Sprite> findSpriteHeldByScene(GameObject& asking, std::string_view path) {
  return heldByScene<Sprite>(asking, "sprite", path, [&](ResourceStore& store) -> std::shared_ptr<const Sprite> {
    if (!store.exists(path, ResourceKind::Sprite)) return nullptr;
    return store.loadSprite(path);
  });
}

}  // namespace engine
