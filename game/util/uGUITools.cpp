/*
 * Thin helpers over the engine's own calls for making, showing and destroying objects and for
 * sending messages. Copies come from the instantiate functions, and those that must sit at the
 * parent's origin then pass through placed(), which lets a null copy through. The destroying
 * helpers differ in whether the object leaves its parent first.
 */
#include "game/util/uGUITools.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Label.h"

namespace game::uGUITools {

namespace {
void resetLocalTransform(engine::GameObject& object) {
  object.setLocalPosition({0, 0, 0});
  object.setLocalRotation({0, 0, 0});
  object.setLocalScale({1, 1, 1});
}

engine::GameObject* placed(engine::GameObject* copy) {
  if (copy) resetLocalTransform(*copy);
  return copy;
}

// Shows every child, and their children in turn, below an object none of
// whose children is shown.
void showBranch(engine::GameObject& object) {
  // Held by value, so both loops see the same children even if setActive changes the object's
  // list.
  const std::vector<engine::GameObject*> children = object.children();
  for (engine::GameObject* child : children) {
    // One shown child leaves this level as it is, and nothing below it is visited.
    if (child->activeSelf()) return;
  }
  for (engine::GameObject* child : children) {
    child->setActive(true);
    showBranch(*child);
  }
}
}  // namespace

engine::GameObject* AddChild(engine::Engine& engine, engine::GameObject* parent, std::string_view templatePath) {
  return placed(engine::instantiate(engine, templatePath, parent));
}

engine::GameObject* AddChild(engine::Engine& engine, engine::GameObject* parent, const engine::Template& source) {
  return placed(engine::instantiate(engine, source, parent));
}

engine::GameObject* AddChildOriginal(engine::Engine& engine, engine::GameObject* parent, std::string_view templatePath) {
  return engine::instantiate(engine, templatePath, parent);
}

engine::GameObject* AddChildOriginal(engine::Engine& engine, engine::GameObject* parent, const engine::Template& source) {
  return engine::instantiate(engine, source, parent);
}

engine::GameObject* Clone(engine::GameObject& object) {
  return placed(engine::instantiateCopy(object.engine(), object, &object));
}

void Clear(engine::GameObject& parent) {
  for (engine::GameObject* child : parent.children()) child->destroy();
}

void DestroyChildren(engine::GameObject& parent) {
  // Each child is off the parent before it is destroyed, whereas Clear destroys it while still
  // attached.
  for (engine::GameObject* child : parent.children()) Destroy(child);
}

void Destroy(engine::GameObject* object) {
  if (!object) return;
  object->setParent(nullptr);
  object->destroy();
}

void Destroy(engine::Component* component) {
  if (component) component->destroy();
}

// Differs from Destroy only in leaving the parent alone; both end in the same destroy().
void DestroyImmediate(engine::GameObject* object) {
  if (object) object->destroy();
}

void Broadcast(engine::Engine& engine, std::string_view name, const engine::MessageArg& argument) {
  // With true the inactive objects are included, so hidden ones get the message as well.
  for (engine::GameObject* object : engine.allObjects(true)) {
    for (engine::Component* component : object->getComponents<engine::Component>()) {
      component->receive(name, argument);
    }
  }
}

void SetActive(engine::GameObject& object, bool state, bool deep) {
  object.setActive(state);
  // Hiding touches only the object's own switch, so the children keep theirs for the next showing.
  if (state && deep) showBranch(object);
}

void ReplaceText(engine::Label& label, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so the loop below would never end.
  if (from.empty()) return;
  std::string text = label.text();
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  label.setText(std::move(text));
}

}  // namespace game::uGUITools
