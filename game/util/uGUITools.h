#pragma once
// The one way the game makes, places, shows, hides and destroys interface
// objects: copies of templates under a parent, clearing and destroying
// children, showing a branch, finding components up the tree, and sending
// a message to every object of the scene.
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"

namespace engine {
class Component;
class Label;
class Template;
}  // namespace engine

namespace game::uGUITools {

// A copy of the template (loaded by path) under the parent at local
// position 0, no rotation, scale 1; without a parent the copy is a root.
// Nullptr when the template does not load (logged by the store).
engine::GameObject* AddChild(engine::Engine& engine, engine::GameObject* parent, std::string_view templatePath);
engine::GameObject* AddChild(engine::Engine& engine, engine::GameObject* parent, const engine::Template& source);
// A copy that keeps the template's own local position, rotation and scale.
engine::GameObject* AddChildOriginal(engine::Engine& engine, engine::GameObject* parent, std::string_view templatePath);
engine::GameObject* AddChildOriginal(engine::Engine& engine, engine::GameObject* parent, const engine::Template& source);
// Another copy of a template-made object, attached to the object copied at
// local 0, no rotation, scale 1.
engine::GameObject* Clone(engine::GameObject& object);

// Destroys every child object.
void Clear(engine::GameObject& parent);
// Detaches the children one by one and destroys each.
void DestroyChildren(engine::GameObject& parent);
// An object is detached from its parent and destroyed.
void Destroy(engine::GameObject* object);
// Any other component is destroyed alone.
void Destroy(engine::Component* component);
void DestroyImmediate(engine::GameObject* object);

// Sends the message to every object of the loaded scenes; objects without
// such an operation are skipped, without a log line.
void Broadcast(engine::Engine& engine, std::string_view name, const engine::MessageArg& argument = {});

// Shows or hides. Showing with `deep` also shows, recursively, the children
// of an object none of whose children is shown.
void SetActive(engine::GameObject& object, bool state, bool deep = true);
inline void SetActiveSelf(engine::GameObject& object, bool state) { object.setActive(state); }
inline void Activate(engine::GameObject& object) { object.setActive(true); }
inline void Deactivate(engine::GameObject& object) { object.setActive(false); }

// The object's component of the kind, added when missing.
template <class T>
T* AddMissingComponent(engine::GameObject& object) {
  if (T* found = object.getComponent<T>()) return found;
  return object.addComponent<T>();
}
// The nearest component of the kind on the object or its parents.
template <class T>
T* FindInParents(engine::GameObject* object) {
  return object ? object->getComponentInParent<T>() : nullptr;
}
// The component of the kind on the object's parent.
template <class T>
T* GetParent(engine::GameObject* object) {
  engine::GameObject* parent = object ? object->parent() : nullptr;
  return parent ? parent->getComponent<T>() : nullptr;
}
// Every component of the kind in the loaded scenes (inactive objects too).
template <class T>
std::vector<T*> FindActiveObject(engine::Engine& engine) {
  std::vector<T*> found;
  for (engine::GameObject* object : engine.allObjects(true)) {
    for (T* component : object->getComponents<T>()) found.push_back(component);
  }
  return found;
}

// Replaces every occurrence of `from` in the label's text.
void ReplaceText(engine::Label& label, std::string_view from, std::string_view to);

}  // namespace game::uGUITools
