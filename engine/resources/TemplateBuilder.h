#pragma once
// Turns template nodes into a detached object tree, then binds every
// component's fields once the whole tree exists (so object paths resolve
// anywhere in it). Placing the tree, which runs awake/enable, is the
// caller's step (Instantiate.h, SceneBuilder.h).
//
// Faults (an unknown component type, a missing or self-including nested
// template, an override naming nothing, more objects than one build may
// make) are one log line each on the "templates" channel; the faulty part
// is left out and the rest is made.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateBindContext.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;
struct ComponentType;

class TemplateBuilder {
 public:
  explicit TemplateBuilder(Engine& engine);
  ~TemplateBuilder();

  // The scene the objects are made for, when known: a nested template that
  // does not load is then reported once in that scene, however many copies
  // of the referencing template are made there.
  void setTargetScene(Scene* scene) { target_ = scene; }

  // A scope for one file; `holder` (the same file, when it is shared)
  // keeps it alive while the builder and the records it leaves live.
  TemplateScope& openScope(const Template& file, std::shared_ptr<const Template> holder);
  // The objects of `node` (a file's root when `isRoot`, which then becomes
  // the scope's root object). Nullptr when nothing could be made.
  std::unique_ptr<GameObject> build(const TemplateNode& node, TemplateScope& scope, bool isRoot);
  // Binds the fields of every component made so far, in the order made.
  void bindAll();

  // Leaves the TemplateSource record on an object (replacing an older one).
  static void recordSource(GameObject& object, std::string path, std::shared_ptr<const Template> file,
                           const TemplateNode* node);

 private:
  struct PendingBind {
    Component* component;
    const ComponentType* type;
    const std::string* typeName;
    const nlohmann::json* fields;
    std::string pointer;
    const TemplateScope* scope;
    GameObject* object;
  };

  void fault(const TemplateScope& scope, std::string_view pointer, std::string_view problem) const;
  std::unique_ptr<GameObject> buildNode(const TemplateNode& node, TemplateScope& scope, bool isRoot);
  std::unique_ptr<GameObject> buildObject(const TemplateNode& node, TemplateScope& scope, bool isRoot);
  std::unique_ptr<GameObject> buildReference(const TemplateNode& node, TemplateScope& scope, bool isRoot);
  std::shared_ptr<const Template> enterNested(const TemplateNode& node, const TemplateScope& scope);
  // What every node gets once its object is made: the scope's root (for a
  // file's root), the node's properties, components and children.
  void fillNode(GameObject& object, const TemplateNode& node, TemplateScope& scope, bool isRoot);
  void applyProperties(GameObject& object, const TemplateNode& node) const;
  void addComponents(GameObject& object, const std::vector<TemplateComponent>& components, TemplateScope& scope);
  void addChildren(GameObject& object, const std::vector<TemplateNode>& children, TemplateScope& scope);
  void applyOverrides(GameObject& nestedRoot, const TemplateNode& node, TemplateScope& scope, size_t firstBind);

  Engine& engine_;
  std::deque<TemplateScope> scopes_;
  std::vector<std::string> chain_;  // template paths being built, outermost first
  std::vector<PendingBind> pending_;
  size_t objectsMade_ = 0;
  bool tooManyObjects_ = false;
  Scene* target_ = nullptr;
};

}  // namespace engine
