/*
 * Keeps the object tree: ownership, activation, lookup by path, placement by anchors, and
 * components. A node is owned by its parent or, as a root, by a scene; with neither it is detached
 * and counts as inactive. Whether a node is active is worked out by walking up to the root, so
 * setActive() and setParent() compare the state before and after and send lifecycle calls only
 * when it changed. World positions are also computed from the parent chain on request, so nothing
 * has to be refreshed after a move.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children and components go first, while this object still exists for
  // their destructors to look at.
  children_.clear();
  components_.clear();
}

Scene* GameObject::scene() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  // Only the root's pointer is consulted; it is null for a detached tree.
  return top->ownerScene_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_ || o->isDestroyed()) return false;
    // The root decides for the whole tree. A scene still being built is not live, so attaching
    // components there wakes nothing.
    if (!o->parent_) return o->ownerScene_ != nullptr && o->ownerScene_->live_;
  }
  return false;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool nowActive = activeInHierarchy();
  // Under an inactive parent only the flag changes; the calls follow when that parent becomes
  // active and propagates to its children.
  if (wasActive != nowActive) propagateActivation(nowActive);
}

void GameObject::propagateActivation(bool becomingActive) {
  if (becomingActive) {
    // Awake and enable per component, object by object, parents first; any
    // call may change the tree, so each step checks again.
    for (size_t i = 0; i < components_.size(); ++i) {
      if (!activeInHierarchy()) return;
      Component* c = components_[i].get();
      if (c->isDestroyed()) continue;
      c->runAwake();
      // Awake may have switched this object off or destroyed it; enable must not follow then.
      if (!activeInHierarchy()) return;
      c->runEnable();
    }
    // children() is a copy, so calls may move children during the loop; the parent_ test skips one
    // that now belongs elsewhere.
    for (GameObject* child : children()) {
      if (child->activeSelf_ && !child->isDestroyed() && child->parent_ == this && activeInHierarchy()) {
        child->propagateActivation(true);
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->runDisable();
    for (GameObject* child : children()) {
      // A child whose own flag is off was inactive already and gets no second disable.
      if (child->activeSelf_ && child->parent_ == this) child->propagateActivation(false);
    }
  }
}

GameObject* GameObject::root() {
  GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

GameObject* GameObject::child(size_t index) const {
  // Counts destroyed children that are not yet flushed, which children() leaves out, so the two
  // may differ in position until then.
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) {
    if (!c->isDestroyed()) out.push_back(c.get());
  }
  return out;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->isDestroyed() && c->name_ == name) return c.get();
  }
  return nullptr;
}

// Empty parts and "." stay in place and ".." goes up, so "a//b/../c" visits a, b, a, c. Going
// above the root or missing a name gives null; an empty path gives this object.
GameObject* GameObject::find(std::string_view path) {
  GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    at = part == ".." ? at->parent_ : at->findChild(part);
  }
  return at;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

// Ownership passes to the caller, and dropping the result destroys the subtree. No lifecycle calls
// are sent here.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

std::unique_ptr<GameObject> GameObject::detachFromOwner() {
  if (parent_) return parent_->detachChild(this);
  if (ownerScene_) return ownerScene_->removeRoot(this);
  // Nobody holds a detached object through the tree, so there is nothing to hand over; callers
  // read null as "never placed".
  return nullptr;
}

// Only links the child; sending activation calls is up to the caller. A negative index or one past
// the end appends.
void GameObject::adoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  child->ownerScene_ = nullptr;
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
  // A root and a detached object both have a null parent_. The ownerScene_ test lets the detached
  // one through, so that it reaches the error below instead of passing as already placed.
  if (newParent == parent_ && (newParent || ownerScene_)) return;  // already there
  // Such a move would make the tree own itself, with no path left to a scene.
  if (newParent == this || (newParent && newParent->isChildOf(this))) {
    Log::error("core", "cannot move " + path() + " below itself");
    return;
  }
  // Read before detaching, since all four walk the old parent chain.
  Affine2 world = worldMatrix();
  Vec3 worldRot = worldRotation();
  Scene* homeScene = scene();
  bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self = detachFromOwner();
  if (!self) {
    Log::error("core", "cannot move " + name_ + ": it belongs to no scene yet (use Engine::place)");
    return;
  }
  if (newParent) {
    newParent->adoptChild(std::move(self), -1);
  } else {
    // An object taken out of a detached tree has no home scene and goes to the active one.
    Scene* target = homeScene ? homeScene : &engine_->activeScene();
    target->roots_.push_back(std::move(self));
    ownerScene_ = target;
  }
  if (keepWorldPosition) {
    // Only the pivot's position and the rotation are kept. Scale is not made up for: moved from an
    // unscaled parent to one scaled by 2, a fixed-size object appears twice as large.
    setPosition(Vec3(world.apply({0, 0}), rect_.positionZ));
    setWorldRotation(worldRot);
  }
  bool nowActive = activeInHierarchy();
  // A move between two active places sends no calls, so components do not notice it as a disable
  // and enable.
  if (wasActive != nowActive) propagateActivation(nowActive);
}

int GameObject::siblingIndex() const {
  if (parent_) {
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
      if (parent_->children_[i].get() == this) return static_cast<int>(i);
    }
  } else if (ownerScene_) {
    return ownerScene_->rootIndex(this);
  }
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) {
    if (ownerScene_) ownerScene_->moveRoot(this, index);
    return;
  }
  auto& siblings = parent_->children_;
  int current = siblingIndex();
  // The index is the final position, counted after the object is taken out: in A B C D, moving A
  // to 2 gives B C A D. Out-of-range values are clamped, so 99 means 3 here.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == current) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
  // A detached object counts as its own only sibling, and setSiblingIndex() then does nothing.
  size_t count = parent_ ? parent_->children_.size() : (ownerScene_ ? ownerScene_->rootCount() : 1);
  setSiblingIndex(static_cast<int>(count) - 1);
}

std::string GameObject::path() const {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = this; o; o = o->parent_) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += "/" + (*it)->name_;
  return out;
}

// --- transform ---

Rect GameObject::parentRect() const {
  if (parent_) return parent_->localRect();
  // A root is laid out against the whole canvas, centred on the origin.
  return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};
}

Vec2 GameObject::size() const {
  Rect parent = parentRect();
  // The anchors give a share of the parent and sizeDelta adds to it: width 200, anchors 0.25 to
  // 0.75 and a delta of 20 give 200 * 0.5 + 20 = 120. With equal anchors the delta is the size.
  return {parent.w * (rect_.anchorMax.x - rect_.anchorMin.x) + rect_.sizeDelta.x,
          parent.h * (rect_.anchorMax.y - rect_.anchorMin.y) + rect_.sizeDelta.y};
}

void GameObject::setSize(Vec2 wanted) {
  Vec2 current = size();
  // The anchors stay, and the delta takes up the difference. In the example of size(), asking for
  // 150 raises the delta from 20 to 50.
  rect_.sizeDelta += wanted - current;
}

Rect GameObject::localRect() const {
  Vec2 s = size();
  // The pivot is the local origin: size 100 by 40 with pivot (0.5, 0) spans x from -50 to 50 and y
  // from 0 to 40.
  return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

namespace {

// The anchor reference point of the pivot in the parent's local space.
Vec2 anchorReference(const RectTransform& r, const Rect& parent) {
  // The pivot picks the point between the anchors. With a parent from -100 to 100 and anchors 0.25
  // to 0.75, pivot 0 gives x = -50 and pivot 0.5 gives x = 0.
  Vec2 anchor{lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
  return {parent.x + parent.w * anchor.x, parent.y + parent.h * anchor.y};
}

// Canvas space puts the root canvas centre at (640, 360).
const Affine2 kCanvasFromRoot = Affine2::translation({kCanvasWidth / 2, kCanvasHeight / 2});

}  // namespace

Vec3 GameObject::localPosition() const {
  Vec2 p = anchorReference(rect_, parentRect()) + rect_.anchoredPosition;
  return {p.x, p.y, rect_.positionZ};
}

void GameObject::setLocalPosition(Vec3 p) {
  // The reverse of localPosition(), worked out with the present anchors, pivot and parent size;
  // changing those later moves the object.
  rect_.anchoredPosition = p.xy() - anchorReference(rect_, parentRect());
  rect_.positionZ = p.z;
}

Affine2 GameObject::localMatrix() const {
  Affine2 m = rotationScaleMatrix(rect_.rotation, rect_.scale);
  Vec3 p = localPosition();
  m.tx = p.x;
  m.ty = p.y;
  return m;
}

Affine2 GameObject::worldMatrix() const {
  Affine2 m = localMatrix();
  // Each parent multiplies from the left, so a point passes through the object's own matrix first
  // and the canvas shift last.
  for (const GameObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
  return kCanvasFromRoot * m;
}

Vec3 GameObject::position() const {
  Vec2 p = worldMatrix().apply({0, 0});
  // z is the object's own value; parents do not add to it.
  return {p.x, p.y, rect_.positionZ};
}

void GameObject::setPosition(Vec3 p) {
  Affine2 parentWorld = kCanvasFromRoot;
  if (parent_) parentWorld = parent_->worldMatrix();
  auto inverse = parentWorld.inverse();
  if (!inverse) return;  // a parent scaled to zero has no position to give
  // Canvas point to parent space. A root only has the canvas shift undone, so (640, 360) becomes
  // (0, 0).
  Vec2 local = inverse->apply(p.xy());
  setLocalPosition({local.x, local.y, p.z});
}

Vec3 GameObject::worldRotation() const {
  // Angles are added axis by axis, and setWorldRotation() subtracts them the same way: under a
  // parent at 30, a child at 15 reads 45, and setting 90 stores 60.
  Vec3 sum = rect_.rotation;
  for (const GameObject* o = parent_; o; o = o->parent_) sum = sum + o->rect_.rotation;
  return sum;
}

void GameObject::setWorldRotation(Vec3 euler) {
  Vec3 parentRotation = parent_ ? parent_->worldRotation() : Vec3{};
  rect_.rotation = euler - parentRotation;
}

std::array<Vec2, 4> GameObject::worldCorners() const {
  Rect r = localRect();
  Affine2 m = worldMatrix();
  // The corners follow the outline, starting at the rectangle's smallest x and y, so neighbours in
  // the array share an edge.
  return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
          m.apply({r.x + r.w, r.y})};
}

bool GameObject::containsCanvasPoint(Vec2 point) const {
  // The point is taken back to local space, so rotation and scale are accounted for. An object
  // scaled to zero contains no point.
  auto inverse = worldMatrix().inverse();
  if (!inverse) return false;
  return localRect().contains(inverse->apply(point));
}

// --- components ---

Component* GameObject::attachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component listed before awake runs, so awake can use its object and
  // find itself on it. On an inactive object both calls wait for propagateActivation().
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy()) {
    raw->runAwake();
    if (activeInHierarchy()) raw->runEnable();
  }
  return raw;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    if (!c->isDestroyed()) out.push_back(c.get());
  }
  return out;
}

void GameObject::eraseDestroyedComponents() {
  // Tests destroyRan_, not the destroyed mark: a marked component whose destroy call is still to
  // come may sit in the engine's queue and must not be freed yet.
  std::erase_if(components_, [](const auto& c) { return c->destroyRan_; });
}

std::vector<GameObject*> GameObject::descendants(bool includeInactive, bool includeSelf) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->isDestroyed()) continue;
    // Skips the whole subtree, and applies to this object too: if it is switched off itself, the
    // result is empty. Parents above it are not looked at.
    if (!includeInactive && !o->activeSelf_) continue;
    if (o != this || includeSelf) out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

void GameObject::destroy() {
  if (destroyQueued_) return;
  engine_->queueDestroy(*this);
}

void GameObject::markSubtreeDestroyed() {
  // Set on descendants as well, though only the top is queued. flushDestroyed() reads it to find
  // the tops, and a later destroy() on a descendant returns early.
  destroyQueued_ = true;
  markDestroyed();
  for (auto& c : components_) c->markDestroyed();
  for (auto& child : children_) child->markSubtreeDestroyed();
}

}  // namespace engine
