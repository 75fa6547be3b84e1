/*
 * Keeps a scene's root objects in an ordered list that owns them, and hands out raw pointers to
 * them. An object enters through addRoot, which sets its links before its activation runs, and
 * leaves through removeRoot, which passes ownership to the caller. Roots marked destroyed stay in
 * the list: roots() leaves them out, while rootIndex and the positions still count them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int handle, bool persistent)
    : engine_(engine), name_(std::move(name)), handle_(handle), persistent_(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) {
    if (!r->isDestroyed()) out.push_back(r.get());
  }
  return out;
}

GameObject* Scene::addRoot(std::unique_ptr<GameObject> object, int index) {
  GameObject* raw = object.get();
  raw->parent_ = nullptr;
  raw->ownerScene_ = this;
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + index, std::move(object));
  }
  // Activation comes last, so the code it runs finds the object already in the list with its scene
  // set.
  if (raw->activeInHierarchy()) raw->propagateActivation(true);
  return raw;
}

std::unique_ptr<GameObject> Scene::removeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  owned->ownerScene_ = nullptr;
  return owned;
}

void Scene::holdResource(std::string key, std::shared_ptr<const void> resource) {
  held_.insert_or_assign(std::move(key), std::move(resource));
}

std::optional<bool> Scene::rememberedCheck(std::string_view key) const {
  auto it = checks_.find(key);
  if (it == checks_.end()) return std::nullopt;
  return it->second;
}

int Scene::rootIndex(const GameObject* object) const {
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

void Scene::moveRoot(GameObject* object, int index) {
  int current = rootIndex(object);
  if (current < 0) return;
  // The index is the place after the move: with roots A B C D, moving A to 2 gives B C A D. An
  // index of 9 becomes 3, the end of the list once A is out.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()) - 1);
  if (index == current) return;
  std::unique_ptr<GameObject> owned = std::move(roots_[static_cast<size_t>(current)]);
  roots_.erase(roots_.begin() + current);
  roots_.insert(roots_.begin() + index, std::move(owned));
}

void Scene::destroyAll() {
  for (auto& r : roots_) r->destroy();
}

}  // namespace engine
