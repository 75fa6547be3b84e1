#pragma once
// Field binding for objects made from a template: resolves object paths and
// names the JSON location of each field for log lines.
//
//   "Label", "../Icon", "."   relative to the component's object
//   "/Root/Panel/Label"       from the top of the file: the first name is
//                             the template's root (as authored or as
//                             renamed), or one of a scene file's roots
//   "scene:/Canvas/Popup"     from the roots of the loaded scenes (and of
//                             the scene file being built)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"

namespace engine {

class Engine;
class GameObject;
class Template;

// The top of one file's objects during an instantiation.
struct TemplateScope {
  const Template* file = nullptr;
  std::shared_ptr<const Template> holder;  // the same file, when shared
  GameObject* root = nullptr;          // a template file's root object
  std::string authoredRootName;        // its name before "(Clone)"
  std::vector<GameObject*> sceneRoots;  // a scene file's roots
  const TemplateScope* outer = nullptr;  // the file a nested one was placed in
  bool searchLiveScenes = false;       // "/A/B" may also name a loaded scene's object
};

class TemplateBindContext : public BindContext {
 public:
  TemplateBindContext(Engine& engine, const TemplateScope& scope, GameObject& object, std::string_view pointer)
      : engine_(engine), scope_(scope), object_(object), pointer_(pointer) {}

  GameObject* resolveObject(std::string_view path) override;
  std::string location(std::string_view field) const override;

 private:
  GameObject* fromFileTop(std::string_view path);
  GameObject* fromScenes(std::string_view path);

  Engine& engine_;
  const TemplateScope& scope_;
  GameObject& object_;
  std::string_view pointer_;
};

}  // namespace engine
