#pragma once
// Tree helpers on scene objects.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ExtendedObject {
 public:
  // Every descendant, depth first, without the object itself; inactive ones
  // only when asked.
  static std::vector<engine::GameObject*> GetAllChilds(engine::GameObject& object, bool includeInactive);
  // The direct children.
  static std::vector<engine::GameObject*> GetChilds(engine::GameObject& object);
  // The names from the root down to the object, joined by "/".
  static std::string GetPathAllParent(const engine::GameObject& object);
};

}  // namespace game
