/*
 * Answers the lint passes' questions about names from two sources: the engine's resource store for
 * files, and a map from view to object names filled through addViewObject(). The view answers are
 * only as complete as what was added before the question is asked.
 */
#include "apps/player/lint/LintPack.h"

#include "engine/core/Engine.h"
#include "engine/resources/ResourceStore.h"

namespace player {

bool LintPack::hasPicture(std::string_view path) {
  return engine_.resources().exists(path, engine::ResourceKind::Sprite);
}

bool LintPack::hasTemplate(std::string_view path) {
  return engine_.resources().exists(path, engine::ResourceKind::Template);
}

bool LintPack::hasClip(std::string_view path) { return engine_.resources().exists(path, engine::ResourceKind::Clip); }

bool LintPack::hasTable(std::string_view path) { return engine_.resources().exists(path, engine::ResourceKind::Text); }

const std::set<std::string, std::less<>>* LintPack::viewObjects(std::string_view view) const {
  auto found = viewObjects_.find(view);
  return found == viewObjects_.end() ? nullptr : &found->second;
}

bool LintPack::anyViewHas(std::string_view object) const {
  for (const auto& [view, objects] : viewObjects_) {
    if (objects.contains(object)) return true;
  }
  return false;
}

void LintPack::keep(std::vector<std::unique_ptr<engine::GameObject>> objects) {
  // Ownership moves to the pack. The objects stay where they are when the vector grows, so
  // pointers to them remain valid for the pack's lifetime.
  for (auto& object : objects) kept_.push_back(std::move(object));
}

void LintPack::addViewObject(std::string_view view, std::string object) {
  viewObjects_[std::string(view)].insert(std::move(object));
}

}  // namespace player
