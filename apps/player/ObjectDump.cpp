/*
 * Walks object trees depth first and appends a line per object to one string handed down by
 * reference, each parent before its children. dumpScenes starts the walk at the roots of the
 * scenes, dumpObject at a single object. Destroyed children and roots are skipped together with
 * everything below them, but the object given to dumpObject is printed without that check.
 */
#include "apps/player/ObjectDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace player {

namespace {

// The registered type name, or the C++ class name for unregistered ones.
std::string componentName(const engine::Component& component) {
  if (!component.typeName().empty()) return std::string(component.typeName());
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, so the pointer is given free as its deleter.
  // If demangling fails, the raw name is returned instead.
  std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 && plain ? plain.get() : mangled;
}

void appendObject(std::string& out, engine::GameObject& object, int depth) {
  // Two spaces a level, so depth 2 gives four. The depth must not be negative, as the cast would
  // make it a huge count.
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += object.name();
  out += object.activeSelf() ? " (on)" : " (off)";
  std::string components;
  for (engine::Component* c : object.components()) {
    if (c->isDestroyed()) continue;
    if (!components.empty()) components += ", ";
    components += componentName(*c);
    if (!c->enabled()) components += " (disabled)";
  }
  if (!components.empty()) out += " [" + components + "]";
  out += "\n";
  for (engine::GameObject* child : object.children()) {
    if (!child->isDestroyed()) appendObject(out, *child, depth + 1);
  }
}

void appendScene(std::string& out, engine::Scene& scene) {
  out += "scene " + scene.name() + "\n";
  for (engine::GameObject* root : scene.roots()) {
    if (!root->isDestroyed()) appendObject(out, *root, 1);
  }
}

}  // namespace

std::string dumpObject(engine::GameObject& object, int depth) {
  std::string out;
  appendObject(out, object, depth);
  return out;
}

std::string dumpScenes(engine::Engine& engine) {
  std::string out;
  for (engine::Scene* scene : engine.loadedScenes()) appendScene(out, *scene);
  // The persistent scene is left out when it has no roots, while a loaded scene without roots
  // still gets its heading.
  if (engine.persistentScene().rootCount() > 0) appendScene(out, engine.persistentScene());
  return out;
}

}  // namespace player
