/*
 * Fills a scene from the template file of the same name below "scenes/". The roots are built
 * first, then bound together, and only then handed to the scene, so the scene receives no root
 * before binding has run.
 */
#include "engine/resources/SceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {

namespace {
constexpr std::string_view kSceneFolder = "scenes/";
}  // namespace

bool buildSceneFromFile(Engine& engine, Scene& scene) {
  std::string path = std::string(kSceneFolder) + scene.name();
  std::shared_ptr<const Template> file = engine.resources().loadTemplate(path);
  if (!file) return false;
  TemplateBuilder builder(engine);
  // A nested template that does not load is said once for the whole scene.
  builder.setTargetScene(&scene);
  TemplateScope& scope = builder.openScope(*file, file);
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const TemplateNode& node : file->roots()) {
    std::unique_ptr<GameObject> root = builder.build(node, scope, false);
    // A root that cannot be built is left out; the others still go in and the result is still
    // true.
    if (!root) continue;
    TemplateBuilder::recordSource(*root, path, file, &node);
    // The scope gets a raw pointer while the vector owns the object; moving the unique_ptr leaves
    // the object's address unchanged.
    scope.sceneRoots.push_back(root.get());
    roots.push_back(std::move(root));
  }
  builder.bindAll();
  for (auto& root : roots) scene.addRoot(std::move(root));
  return true;
}

void installSceneBuilder(Engine& engine) { engine.setSceneBuilder(&buildSceneFromFile); }

}  // namespace engine
