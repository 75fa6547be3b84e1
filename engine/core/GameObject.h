#pragma once
// A scene object: a name, an active flag, a tag, an ordered list of children
// (the draw order) and a rect transform, plus the components attached to it.
// Objects are owned by their parent (roots by their scene); everyone else
// holds a Ref<GameObject>. Destroy through destroy(): the object reads as
// destroyed at once and is removed at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Scene;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  Scene* scene() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  // Active itself, with every ancestor active, and placed in a scene.
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  GameObject* root();
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;
  // Children as plain pointers (a copy; safe to iterate while changing).
  std::vector<GameObject*> children() const;
  // The first direct child with that name (destroyed ones are skipped).
  GameObject* findChild(std::string_view name) const;
  // A path of names relative to this object: "A/B/C"; ".." is the parent.
  GameObject* find(std::string_view path);
  // Moves this object under a new parent (nullptr: becomes a root of its
  // scene), at the end of the new parent's children; moving under the
  // parent it already has changes nothing. With keepWorldPosition the
  // canvas position is kept, otherwise the local position is.
  void setParent(GameObject* newParent, bool keepWorldPosition = false);
  bool isChildOf(const GameObject* ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  // "/" + the names from the root down to this object.
  std::string path() const;

  // Roots draw in order of this value, then in scene and sibling order
  // (a long-lived cover draws above every scene this way).
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // --- transform ---
  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
  void setAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; }
  Vec2 size() const;          // width and height of the own rect
  void setSize(Vec2 size);    // adjusts sizeDelta so that the rect gets this size
  Rect localRect() const;     // the own rect around the pivot, local space
  Rect parentRect() const;    // the parent's local rect (the canvas for roots)
  Vec3 localPosition() const; // the pivot relative to the parent's pivot
  void setLocalPosition(Vec3 p);
  Vec3 localScale() const { return rect_.scale; }
  void setLocalScale(Vec3 s) { rect_.scale = s; }
  Vec3 localRotation() const { return rect_.rotation; }
  void setLocalRotation(Vec3 euler) { rect_.rotation = euler; }
  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;  // local -> canvas
  Vec3 position() const;        // the pivot in canvas space
  void setPosition(Vec3 p);
  // Rotation in canvas space (the sum of the ancestors' rotations).
  Vec3 worldRotation() const;
  void setWorldRotation(Vec3 euler);
  // The four corners of the own rect in canvas space (bl, tl, tr, br).
  std::array<Vec2, 4> worldCorners() const;
  bool containsCanvasPoint(Vec2 point) const;

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attachComponent(std::move(owned));
    return raw;
  }
  Component* attachComponent(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    return out;
  }
  // This object and its descendants, depth first; inactive ones only when
  // asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    for (GameObject* o : descendants(includeInactive, true)) {
      if (auto* c = o->getComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* o : descendants(includeInactive, true)) {
      auto found = o->getComponents<T>();
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  template <class T>
  T* getComponentInParent() {
    for (GameObject* o = this; o; o = o->parent_) {
      if (auto* c = o->getComponent<T>()) return c;
    }
    return nullptr;
  }
  std::vector<Component*> components() const;

  // Depth-first list of descendants (pre-order), optionally with this object.
  std::vector<GameObject*> descendants(bool includeInactive, bool includeSelf);

  // Marks this object and its subtree destroyed; removed at frame end.
  void destroy();

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;

  void propagateActivation(bool becomingActive);
  void markSubtreeDestroyed();
  std::unique_ptr<GameObject> detachChild(GameObject* child);
  std::unique_ptr<GameObject> detachFromOwner();
  void adoptChild(std::unique_ptr<GameObject> child, int index);
  void setOwnerScene(Scene* scene) { ownerScene_ = scene; }
  void eraseDestroyedComponents();

  Engine* engine_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  int sortingOrder_ = 0;
  GameObject* parent_ = nullptr;
  Scene* ownerScene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
};

}  // namespace engine
