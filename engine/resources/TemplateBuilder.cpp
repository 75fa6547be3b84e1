/*
 * Builds objects depth first from template nodes and queues one pending bind for each component it
 * attaches. A plain node makes a new object; a reference node builds the nested file's root in a
 * scope of its own, then lays its own properties, components, children and overrides on top. Call
 * openScope, then build, then bindAll while the built objects and their templates are still alive,
 * because the queue holds raw pointers into both. The object count and the scopes last as long as
 * the builder, so several builds share one limit.
 */
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/JsonLocation.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateSource.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "templates";
// Far deeper than any content nests; a long chain of distinct files is
// refused before it can exhaust the stack.
constexpr size_t kMaxNesting = 32;
std::string joinChain(const std::vector<std::string>& chain, std::string_view last) {
  // A chain of "A" and "B" with last "A" reads "A -> B -> A".
  std::string out;
  for (const auto& path : chain) out += path + " -> ";
  out += last;
  return out;
}

}  // namespace

TemplateBuilder::TemplateBuilder(Engine& engine) : engine_(engine) {}
TemplateBuilder::~TemplateBuilder() = default;

void TemplateBuilder::fault(const TemplateScope& scope, std::string_view pointer, std::string_view problem) const {
  Log::error(kChannel, jsonLocation(scope.file->file(), pointer) + ": " + std::string(problem));
}

TemplateScope& TemplateBuilder::openScope(const Template& file, std::shared_ptr<const Template> holder) {
  // The deque keeps references to its elements valid as it grows at the end, which matters because
  // pending binds and inner scopes hold pointers to earlier scopes.
  TemplateScope& scope = scopes_.emplace_back();
  scope.file = &file;
  scope.holder = std::move(holder);
  return scope;
}

std::unique_ptr<GameObject> TemplateBuilder::build(const TemplateNode& node, TemplateScope& scope, bool isRoot) {
  // The file being built heads the chain of nested templates, so that a
  // nested file that refers back to it is caught.
  chain_.assign(1, scope.file->path());
  std::unique_ptr<GameObject> object = buildNode(node, scope, isRoot);
  chain_.clear();
  return object;
}

std::unique_ptr<GameObject> TemplateBuilder::buildNode(const TemplateNode& node, TemplateScope& scope, bool isRoot) {
  // This is the one branch between the two kinds of node; both paths end in fillNode, which comes
  // back here for children.
  return node.isReference() ? buildReference(node, scope, isRoot) : buildObject(node, scope, isRoot);
}

std::unique_ptr<GameObject> TemplateBuilder::buildObject(const TemplateNode& node, TemplateScope& scope, bool isRoot) {
  static const std::string kDefaultName = "GameObject";
  // The engine's default is some sixty times the objects of the largest
  // shipped scene.
  const std::size_t limit = engine_.templateObjectLimit();
  // The count is tested before the object is made: with a limit of 3, the fourth object is
  // refused. A refused node returns before its children are visited, so its whole subtree is left
  // out.
  if (objectsMade_ >= limit) {
    // The flag keeps this to one log line per builder, although later siblings also end up here.
    if (!tooManyObjects_) {
      std::vector<std::string> outer = chain_;
      std::string innermost = outer.empty() ? scope.file->path() : outer.back();
      if (!outer.empty()) outer.pop_back();
      fault(scope, node.pointer, "more than " + std::to_string(limit) + " objects in one build (" +
                                     joinChain(outer, innermost) + "); the rest is left out");
    }
    tooManyObjects_ = true;
    return nullptr;
  }
  ++objectsMade_;
  std::unique_ptr<GameObject> object = engine_.createDetached(node.nameOr(kDefaultName));
  fillNode(*object, node, scope, isRoot);
  return object;
}

std::shared_ptr<const Template> TemplateBuilder::enterNested(const TemplateNode& node, const TemplateScope& scope) {
  std::string at = jsonPointerAppend(node.pointer, "template");
  const std::string& path = node.templatePath;
  // Only the files open at this moment are in the chain, so using one template twice side by side
  // is fine, while A inside B inside A is refused.
  if (std::find(chain_.begin(), chain_.end(), path) != chain_.end()) {
    fault(scope, at, "template \"" + path + "\" includes itself (" + joinChain(chain_, path) + "); left out");
    return nullptr;
  }
  // The file being built takes the first place in the chain, which leaves room for 31 nested
  // levels below it.
  if (chain_.size() >= kMaxNesting) {
    fault(scope, at, "templates nest deeper than " + std::to_string(kMaxNesting) + " levels; left out");
    return nullptr;
  }
  const std::string check = "nested template " + path;
  // Stops at a remembered load failure, which saves a second load and a second log line. The
  // faults for cycles, depth and scene files are not remembered.
  if (target_ && target_->rememberedCheck(check) == false) return nullptr;  // said once in this scene
  auto nested = engine_.resources().loadTemplate(path, jsonLocation(scope.file->file(), at));
  if (!nested) {
    if (target_) target_->rememberCheck(check, false);
    return nullptr;
  }
  // A scene file may have no root or several, while the caller takes exactly the first root of
  // what is returned here.
  if (nested->isScene()) {
    fault(scope, at, "\"" + path + "\" is a scene file, not a template; left out");
    return nullptr;
  }
  return nested;
}

std::unique_ptr<GameObject> TemplateBuilder::buildReference(const TemplateNode& node, TemplateScope& scope,
                                                            bool isRoot) {
  auto nested = enterNested(node, scope);
  if (!nested) return nullptr;
  // Pushed before the nested root is built and popped right after, so the chain holds just the
  // files around the current node. Without the pop, a sibling using the same template would look
  // like a cycle.
  chain_.push_back(nested->path());
  TemplateScope& inner = openScope(*nested, nested);
  // "scene:" paths inside the nested file see the roots of the scene file
  // it is placed in, even though that scene is not loaded yet.
  inner.outer = &scope;
  // Marks where the nested file's binds start in the queue, so that overrides do not match
  // components queued earlier by other objects.
  size_t firstBind = pending_.size();
  // The nested root is built as the root of the inner scope. If it is itself a reference, this
  // recurses and the same object passes through each level.
  std::unique_ptr<GameObject> object = buildNode(nested->roots().front(), inner, true);
  chain_.pop_back();
  if (!object) return nullptr;
  // The path names the nested file, but the node belongs to the referencing file, so that file's
  // holder is recorded with it.
  recordSource(*object, nested->path(), scope.holder, &node);

  // Renaming comes before fillNode, which stores the name in the outer scope. With a nested root
  // "Button" renamed "OkButton", the inner scope still has "Button" as its authored name, so paths
  // in both files resolve.
  if (node.name) object->setName(*node.name);
  fillNode(*object, node, scope, isRoot);
  applyOverrides(*object, node, scope, firstBind);
  return object;
}

void TemplateBuilder::fillNode(GameObject& object, const TemplateNode& node, TemplateScope& scope, bool isRoot) {
  // Set for a file's root only; a child that wrote here would redirect every path from the top of
  // the file.
  if (isRoot) {
    scope.root = &object;
    scope.authoredRootName = object.name();
  }
  applyProperties(object, node);
  addComponents(object, node.components, scope);
  addChildren(object, node.children, scope);
}

void TemplateBuilder::applyProperties(GameObject& object, const TemplateNode& node) const {
  // On a reference these run after the nested file's own values, so a set value replaces the
  // nested one and an unset value leaves it.
  if (node.active) object.setActive(*node.active);
  if (node.tag) object.setTag(*node.tag);
  if (node.sortingOrder) object.setSortingOrder(*node.sortingOrder);
  node.rect.applyTo(object.rect());
}

void TemplateBuilder::addComponents(GameObject& object, const std::vector<TemplateComponent>& components,
                                    TemplateScope& scope) {
  for (const TemplateComponent& entry : components) {
    // A type that is not registered costs only this component; the object and its other components
    // are still made.
    const ComponentType* type = engine_.registry().find(entry.type);
    if (!type) {
      fault(scope, jsonPointerAppend(entry.pointer, "type"),
            "unknown component type \"" + entry.type + "\"; " + object.name() + " is made without it");
      continue;
    }
    std::unique_ptr<Component> component;
    try {
      component = type->create();
    } catch (const std::exception& error) {
      fault(scope, entry.pointer, "component " + entry.type + " could not be made: " + error.what());
    }
    if (!component) continue;
    if (!entry.enabled) component->setEnabled(false);
    // The object takes ownership; the raw pointer is kept for binding, which waits until objects
    // later in the tree exist.
    Component* raw = object.attachComponent(std::move(component));
    pending_.push_back({raw, type, &entry.type, entry.fields, entry.pointer, &scope, &object});
  }
}

void TemplateBuilder::addChildren(GameObject& object, const std::vector<TemplateNode>& children,
                                  TemplateScope& scope) {
  for (const TemplateNode& childNode : children) {
    // A child that could not be built is skipped and its siblings go on. For a reference, the
    // nested file's children are already in place, so these come after them.
    if (auto child = buildNode(childNode, scope, false)) engine_.place(std::move(child), &object);
  }
}

void TemplateBuilder::applyOverrides(GameObject& nestedRoot, const TemplateNode& node, TemplateScope& scope,
                                     size_t firstBind) {
  for (const TemplateOverride& change : node.overrides) {
    // The reference's own children are attached by now, so an override path can reach them as
    // well.
    GameObject* target = nestedRoot.find(change.target);
    if (!target) {
      fault(scope, jsonPointerAppend(change.pointer, "path"),
            "no object \"" + change.target + "\" inside the nested " + node.templatePath);
      continue;
    }
    // Active state and tag apply at once, and they stay applied even if the component lookup below
    // fails.
    if (change.active) target->setActive(*change.active);
    if (change.tag) target->setTag(*change.tag);
    if (change.componentType.empty()) continue;
    // The first component of that type the nested file put on the target.
    auto made = std::find_if(pending_.begin() + static_cast<std::ptrdiff_t>(firstBind), pending_.end(),
                             [&](const PendingBind& bind) {
                               return bind.object == target && *bind.typeName == change.componentType;
                             });
    if (made == pending_.end()) {
      fault(scope, jsonPointerAppend(change.pointer, "component"),
            "no component " + change.componentType + " on \"" + change.target + "\" inside the nested " +
                node.templatePath);
      continue;
    }
    // Copied first because push_back may reallocate the vector and leave the iterator dangling.
    PendingBind bind = *made;
    bind.fields = change.fields;
    bind.pointer = jsonPointerAppend(change.pointer, "fields");
    // Paths in override fields are written from the referencing file's point of view, so "/Root/X"
    // must start at that file's top. Relative paths still start at the target object.
    bind.scope = &scope;
    // Appended rather than replacing the first bind: the component gets the nested file's fields
    // first and the override's fields later. Overrides from outer files are queued after inner
    // ones.
    pending_.push_back(bind);
  }
}

void TemplateBuilder::bindAll() {
  const ComponentRegistry& registry = engine_.registry();
  for (const PendingBind& bind : pending_) {
    TemplateBindContext context(engine_, *bind.scope, *bind.object, bind.pointer);
    try {
      // An exception ends the binding of this one component; the loop goes on with the rest.
      registry.bindFields(*bind.type, *bind.component, *bind.fields, context);
    } catch (const std::exception& error) {
      Log::error(kChannel, jsonLocation(bind.scope->file->file(), bind.pointer) + ": binding " + *bind.typeName +
                               " failed: " + error.what());
    }
  }
  pending_.clear();
}

void TemplateBuilder::recordSource(GameObject& object, std::string path, std::shared_ptr<const Template> file,
                                   const TemplateNode* node) {
  auto* source = object.getComponent<TemplateSource>();
  // One record component is reused per object. When a nested root is itself a reference, the inner
  // level records first and the outer level then writes over it.
  if (!source) source = object.addComponent<TemplateSource>();
  source->record(std::move(path), std::move(file), node);
}

}  // namespace engine
