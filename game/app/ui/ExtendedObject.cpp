/*
 * Answers questions about the scene tree without changing it: each call builds a new vector or
 * string from what the object reports.
 */
#include "game/app/ui/ExtendedObject.h"

#include "engine/core/GameObject.h"

namespace game {

std::vector<engine::GameObject*> ExtendedObject::GetAllChilds(engine::GameObject& object, bool includeInactive) {
  return object.descendants(includeInactive, false);
}

std::vector<engine::GameObject*> ExtendedObject::GetChilds(engine::GameObject& object) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* child : object.children()) {
    if (!child->isDestroyed()) out.push_back(child);
  }
  return out;
}

std::string ExtendedObject::GetPathAllParent(const engine::GameObject& object) {
  std::string path = object.path();
  // "/Canvas/Panel" becomes "Canvas/Panel". An empty path is returned as it is, since substr(1) on
  // it would throw.
  return path.empty() ? path : path.substr(1);
}

}  // namespace game
