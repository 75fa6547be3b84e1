/*
 * Turns the path text in a component field into an object, choosing the search by how the path
 * begins. A file-top path tries the scope's own root, then its scene roots, then the live scenes
 * if the scope allows it. A scene path climbs from the scope through its outer scopes and ends at
 * the live scenes. Nothing is cached, so each result reflects the names and tree at the moment of
 * the call.
 */
#include "engine/resources/TemplateBindContext.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/JsonLocation.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

constexpr std::string_view kScenePrefix = "scene:";

// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> splitFirst(std::string_view path) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string_view withoutLeadingSlashes(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return path;
}

}  // namespace

GameObject* TemplateBindContext::resolveObject(std::string_view path) {
  if (path.empty()) return nullptr;
  // The prefix is tested before the slash: "scene:/Canvas/Popup" goes on as "/Canvas/Popup" and is
  // later split into "Canvas" and "Popup".
  if (path.starts_with(kScenePrefix)) return fromScenes(path.substr(kScenePrefix.size()));
  if (path.front() == '/') return fromFileTop(path);
  return object_.find(path);
}

GameObject* TemplateBindContext::fromFileTop(std::string_view path) {
  std::string_view inner = withoutLeadingSlashes(path);
  if (inner.empty()) return scope_.root;
  auto [first, rest] = splitFirst(inner);
  // Both names count because a copy may be renamed after it is built, while paths in its file
  // still use the authored name.
  if (scope_.root && (first == scope_.root->name() || first == scope_.authoredRootName)) {
    if (GameObject* found = scope_.root->find(rest)) return found;
  }
  for (GameObject* root : scope_.sceneRoots) {
    if (root->name() != first) continue;
    // Roots may share a name, so a miss below one moves on to the next instead of ending the
    // search.
    if (GameObject* found = root->find(rest)) return found;
  }
  if (scope_.searchLiveScenes) return engine_.find(inner);
  return nullptr;
}

GameObject* TemplateBindContext::fromScenes(std::string_view path) {
  std::string_view inner = withoutLeadingSlashes(path);
  if (inner.empty()) return nullptr;
  auto [first, rest] = splitFirst(inner);
  // Inner scopes come first, so a scene file still being built is searched before the scenes
  // already loaded.
  for (const TemplateScope* scope = &scope_; scope; scope = scope->outer) {
    for (GameObject* root : scope->sceneRoots) {
      if (root->name() != first) continue;
      if (GameObject* found = root->find(rest)) return found;
    }
  }
  return engine_.find(inner);
}

std::string TemplateBindContext::location(std::string_view field) const {
  std::string file = scope_.file ? scope_.file->file() : std::string("(template)");
  return jsonLocation(file, jsonPointerAppend(pointer_, field));
}

}  // namespace engine
