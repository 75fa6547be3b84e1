#include "engine/resources/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateSource.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "templates";
constexpr std::string_view kCloneSuffix = "(Clone)";

// The object made from the root of `file` that `object` belongs to: the
// object itself or an ancestor, or nullptr.
GameObject* instanceOfFileRoot(const GameObject& object, const Template& file) {
  for (GameObject* o = const_cast<GameObject*>(&object); o; o = o->parent()) {
    const auto* record = o->getComponent<TemplateSource>();
    if (record && record->file().get() == &file && record->node() == &file.roots().front()) return o;
  }
  return nullptr;
}

std::string withoutCloneSuffix(const std::string& name) {
  return name.ends_with(kCloneSuffix) ? name.substr(0, name.size() - kCloneSuffix.size()) : name;
}

}  // namespace

GameObject* instantiate(Engine& engine, const Template& source, GameObject* parent) {
  if (source.isScene() || source.roots().empty()) {
    Log::error(kChannel, source.file() + " is a scene file; load it as a scene, not as a template");
    return nullptr;
  }
  std::shared_ptr<const Template> holder = source.weak_from_this().lock();
  TemplateBuilder builder(engine);
  builder.setTargetScene(parent ? parent->scene() : &engine.activeScene());
  TemplateScope& scope = builder.openScope(source, holder);
  const TemplateNode& rootNode = source.roots().front();
  std::unique_ptr<GameObject> root = builder.build(rootNode, scope, true);
  if (!root) return nullptr;
  root->setName(root->name() + std::string(kCloneSuffix));
  TemplateBuilder::recordSource(*root, source.path(), holder, &rootNode);
  builder.bindAll();
  return engine.place(std::move(root), parent);
}

GameObject* instantiate(Engine& engine, std::string_view templatePath, GameObject* parent) {
  auto source = engine.resources().loadTemplate(templatePath);
  if (!source) return nullptr;
  return instantiate(engine, *source, parent);
}

GameObject* instantiateCopy(Engine& engine, const GameObject& original, GameObject* parent) {
  const auto* record = original.getComponent<TemplateSource>();
  if (!record || !record->file() || !record->node()) {
    Log::error(kChannel, "cannot copy " + original.path() + ": no template made it");
    return nullptr;
  }
  const Template& file = *record->file();
  TemplateBuilder builder(engine);
  builder.setTargetScene(parent ? parent->scene() : &engine.activeScene());
  TemplateScope& scope = builder.openScope(file, record->file());
  // Paths from the top of the file keep naming what the original's do: the
  // copy itself when it is a whole instance, otherwise the instance it was
  // made in (a nested template's references to its surroundings), or the
  // loaded scenes for a scene file's objects.
  GameObject* top = file.isScene() ? nullptr : instanceOfFileRoot(original, file);
  bool copyIsTop = top == &original;
  if (top && !copyIsTop) {
    scope.root = top;
    scope.authoredRootName = withoutCloneSuffix(top->name());
  }
  scope.searchLiveScenes = file.isScene();
  std::unique_ptr<GameObject> copy = builder.build(*record->node(), scope, copyIsTop);
  if (!copy) return nullptr;
  copy->setName(original.name() + std::string(kCloneSuffix));
  TemplateBuilder::recordSource(*copy, record->templatePath(), record->file(), record->node());
  builder.bindAll();
  return engine.place(std::move(copy), parent);
}

}  // namespace engine
