/*
 * Turns away an empty path or a missing engine, then hands the load to the engine's resource store
 * and returns its shared, read-only template.
 */
#include "game/app/ui/MyDataLoad.h"

#include "engine/core/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

namespace game {

std::shared_ptr<const engine::Template> MyDataLoad::ResourcesLoad(std::string_view path) {
  if (path.empty()) return nullptr;
  engine::Engine* e = engine::Engine::current();
  if (!e) return nullptr;
  return e->resources().loadTemplate(path);
}

}  // namespace game
