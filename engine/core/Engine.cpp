/*
 * Runs the engine's lifetime, its scenes and its frames. Objects are made detached and become live
 * when placed under a live parent or in a live scene; the frame phases then gather the active
 * components into one shared buffer and call them from there. Destruction has two steps: objects
 * and components are marked and queued at once, and flushDestroyed() later runs their destroy
 * calls, frees them and raises a generation count that ends a walk in progress. Requested scene
 * loads also wait in a queue, which step() empties after that flush. Lookups start from one list
 * of roots sorted by draw order.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneBuilder.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {
// The live engines, newest last; current() is the newest.
std::vector<Engine*>& liveEngines() {
  // A function-local static is built on first use, so an engine constructed during static
  // initialization still finds the list ready.
  static std::vector<Engine*> engines;
  return engines;
}
}  // namespace

EngineConfig::EngineConfig() = default;
EngineConfig::~EngineConfig() = default;
EngineConfig::EngineConfig(EngineConfig&&) noexcept = default;
EngineConfig& EngineConfig::operator=(EngineConfig&&) noexcept = default;

Engine* Engine::current() { return liveEngines().empty() ? nullptr : liveEngines().back(); }

// The order of steps matters. The engine lists itself first, so current() already answers while
// the subsystems are built. attach() runs before prefs, resources, tweens and input exist, so a
// platform must not reach for them there.
Engine::Engine(EngineConfig config) : headless_(config.headless), templateObjectLimit_(config.templateObjectLimit) {
  liveEngines().push_back(this);
  clock_.setFixedDeltaTime(config.fixedDeltaTime);
  audio_ = config.audio ? std::move(config.audio) : std::make_unique<NullAudioBackend>();
  platform_ = config.platform ? std::move(config.platform) : makeHeadlessPlatform();
  platform_->attach(*this);
  prefs_ = std::make_unique<PrefsStore>(config.prefsFile);
  renderer_ = std::move(config.renderer);
  // A supplied renderer counts as tried; otherwise the first call of renderer() makes an offscreen
  // one.
  rendererTried_ = renderer_ != nullptr;
  resources_ = std::make_unique<ResourceStore>(config.assetsRoot);
  // The store gets a plain pointer, so audio_ has to outlive it; the destructor resets resources_
  // first for this reason.
  resources_->setAudioBackend(audio_.get());
  resources_->setPictureDecoder(makeSdlPictureDecoder());
  tweens_ = std::make_unique<TweenManager>(*this);
  input_ = std::make_unique<InputSystem>(*this);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", 0, true);
  // Without this flag activeInHierarchy() is false for everything in the scene, and no object in
  // it would be woken. Handle 0 stays unique because the counter for other scenes starts at 1.
  persistent_->live_ = true;
  // The engine's own components, and scenes built from their templates.
  registerUiComponents(registry_);
  registerTweenComponents(registry_);
  installSceneBuilder(*this);
}

Engine::~Engine() {
  // Tear the scenes down with their lifecycle calls, then the subsystems.
  for (auto& scene : scenes_) scene->destroyAll();
  persistent_->destroyAll();
  // The queues hold raw pointers to objects that the scenes own, so they must be emptied before
  // the scenes are cleared.
  flushDestroyed();
  scenes_.clear();
  persistent_.reset();
  input_.reset();
  tweens_.reset();
  renderer_.reset();
  resources_.reset();
  platform_.reset();
  prefs_.reset();
  audio_.reset();
  // Leaving the list last keeps current() answering while destroy calls and subsystem destructors
  // run.
  std::erase(liveEngines(), this);
}

// One attempt only: a failed creation leaves renderer_ null but rendererTried_ set, so later calls
// return null at once instead of trying again each frame.
Renderer* Engine::renderer() {
  if (!renderer_ && !rendererTried_) {
    rendererTried_ = true;
    renderer_ = makeOffscreenRenderer();
  }
  return renderer_.get();
}

// --- objects ---

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  return place(createDetached(std::move(name)), parent);
}

// The caller owns the result. With no parent and no scene it counts as inactive, so components
// attached to it are not woken until it is placed.
std::unique_ptr<GameObject> Engine::createDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

// A null object passes through as null. adoptChild() only links the tree, so the wake-up calls are
// sent here; under an inactive or detached parent they wait until that parent becomes active.
GameObject* Engine::place(std::unique_ptr<GameObject> object, GameObject* parent, int index) {
  if (!object) return nullptr;
  GameObject* raw = object.get();
  if (parent) {
    parent->adoptChild(std::move(object), index);
    if (raw->activeInHierarchy()) raw->propagateActivation(true);
    return raw;
  }
  return activeScene().addRoot(std::move(object), index);
}

// Moves the whole tree that holds the object, so calling it on a child takes the root and all its
// other children along. A tree already persistent, or one never placed, is left as it is.
void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* top = object.root();
  if (top->ownerScene_ == persistent_.get()) return;
  std::unique_ptr<GameObject> owned = top->detachFromOwner();
  if (!owned) return;
  // Moving between live scenes keeps the object active: no lifecycle calls.
  owned->ownerScene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

// --- lookup ---

std::vector<GameObject*> Engine::rootsInDrawOrder() const {
  struct Entry {
    int order;
    size_t sequence;
    GameObject* root;
  };
  std::vector<Entry> entries;
  size_t sequence = 0;
  auto collect = [&](const Scene& scene) {
    for (const auto& r : scene.roots_) {
      if (!r->isDestroyed()) entries.push_back({r->sortingOrder(), sequence++, r.get()});
    }
  };
  for (const auto& scene : scenes_) collect(*scene);
  collect(*persistent_);
  // A stable sort keeps equal orders as collected: by scene, then by root, persistent roots last.
  // Roots A, B, C with orders 1, 0, 1 come out as B, A, C.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<GameObject*> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.root);
  return out;
}

GameObject* Engine::find(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  // "A/B/C" splits into "A" and "B/C"; plain "A" leaves an empty rest, for which
  // GameObject::find() returns the root itself. Roots may share a name, so a root without the rest
  // of the path does not end the search.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* root : rootsInDrawOrder()) {
    if (root->name() != first) continue;
    if (GameObject* found = root->find(rest)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::allObjects(bool includeInactive) {
  std::vector<GameObject*> out;
  for (GameObject* root : rootsInDrawOrder()) {
    auto part = root->descendants(includeInactive, true);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

GameObject* Engine::findWithTag(std::string_view tag, bool includeInactive) {
  for (GameObject* o : allObjects(includeInactive)) {
    // allObjects() has already left out inactive subtrees when asked to; activeInHierarchy() also
    // requires the owning scene to be live.
    if (o->compareTag(tag) && (includeInactive || o->activeInHierarchy())) return o;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag, bool includeInactive) {
  std::vector<GameObject*> out;
  for (GameObject* o : allObjects(includeInactive)) {
    if (o->compareTag(tag) && (includeInactive || o->activeInHierarchy())) out.push_back(o);
  }
  return out;
}

// --- messages ---

bool Engine::send(GameObject& target, std::string_view name, const MessageArg& arg) {
  if (target.isDestroyed()) {
    Log::error("core", "message \"" + std::string(name) + "\" sent to a destroyed object");
    return false;
  }
  if (!target.activeInHierarchy()) {
    Log::error("core", "message \"" + std::string(name) + "\" not delivered: " + target.path() + " is inactive");
    return false;
  }
  bool received = false;
  // components() returns a copy, so a receiver may add components during the loop. One destroyed
  // by an earlier receiver is skipped.
  for (Component* c : target.components()) {
    if (c->isDestroyed()) continue;
    // receive() stands left of the || so that it runs for each component; the other way round, the
    // first receiver would keep the message from the rest.
    guarded("message \"" + std::string(name) + "\"", [&] { received = c->receive(name, arg) || received; });
  }
  if (!received) {
    Log::error("core", "message \"" + std::string(name) + "\" has no receiver on " + target.path());
  }
  return received;
}

// --- scenes ---

Scene& Engine::activeScene() {
  // The newest scene is the active one, so an additive load takes over that role. With none
  // loaded, one is made on demand in Single mode, which also flushes queued destructions and marks
  // a scene load on the clock.
  if (scenes_.empty()) createScene("Untitled");
  return *scenes_.back();
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene& Engine::createScene(std::string name, SceneLoadMode mode) {
  // Unlike loadScene(), this replaces the scenes at once, even in the middle of a frame, and calls
  // no scene loaded handlers. The flush must come before clear(), while the queued pointers still
  // have owners.
  if (mode == SceneLoadMode::Single) {
    for (auto& scene : scenes_) scene->destroyAll();
    flushDestroyed();
    scenes_.clear();
  }
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), nextSceneHandle_++, false));
  scenes_.back()->live_ = true;
  if (mode == SceneLoadMode::Single) clock_.markSceneLoaded();
  return *scenes_.back();
}

// Requests are kept in call order. Two Single loads in one frame are both carried out, and the
// later one, if it can be built, is what remains.
void Engine::loadScene(std::string name, SceneLoadMode mode) { pendingLoads_.push_back({std::move(name), mode}); }

// Works at once and takes every loaded scene of that name. The persistent scene is not in scenes_,
// so its name never matches here.
void Engine::unloadScene(std::string_view name) {
  for (auto& scene : scenes_) {
    if (scene->name() == name) scene->destroyAll();
  }
  flushDestroyed();
  std::erase_if(scenes_, [&](const auto& s) { return s->name() == name; });
}

// Ids come from a counter and are not reused on removal, so removing an old id a second time does
// nothing.
int Engine::addSceneLoadedHandler(SceneLoadedHandler handler) {
  int id = nextHandlerId_++;
  sceneLoadedHandlers_.emplace_back(id, std::move(handler));
  return id;
}

void Engine::removeSceneLoadedHandler(int id) {
  std::erase_if(sceneLoadedHandlers_, [&](const auto& entry) { return entry.first == id; });
}

void Engine::performSceneLoads() {
  while (!pendingLoads_.empty()) {
    // The request leaves the queue before it runs, because handlers and awake calls may add more
    // and reallocate the vector. Those additions are carried out by this same loop.
    PendingLoad load = std::move(pendingLoads_.front());
    pendingLoads_.erase(pendingLoads_.begin());
    performSceneLoad(load.name, load.mode);
  }
}

void Engine::performSceneLoad(const std::string& name, SceneLoadMode mode) {
  // Build the new scene while it is not live, so that a scene that cannot
  // be built leaves the current one running untouched.
  auto next = std::make_unique<Scene>(*this, name, nextSceneHandle_++, false);
  // Stays false when no builder is installed or the builder reports failure; the half-built scene
  // is then dropped on return. Its handle number is used up either way.
  bool built = false;
  if (sceneBuilder_) guarded("scene build", [&] { built = sceneBuilder_(*this, *next); });
  if (!built) {
    Log::error("core", "scene \"" + name + "\" could not be loaded; the current scene keeps running");
    return;
  }
  if (mode == SceneLoadMode::Single) {
    for (auto& scene : scenes_) scene->destroyAll();
    flushDestroyed();
    scenes_.clear();
    clock_.markSceneLoaded();
  }
  Scene& scene = *next;
  scenes_.push_back(std::move(next));
  // The scene is already in scenes_ when it goes live, so awake code can find its objects through
  // the engine. The flag alone sends no calls; the loop below does that for each active root.
  scene.live_ = true;
  for (GameObject* root : scene.roots()) {
    if (root->activeInHierarchy()) root->propagateActivation(true);
  }
  // A copy, so handlers may add or remove handlers while they run. One removed during this loop
  // still gets this call.
  auto handlers = sceneLoadedHandlers_;
  for (const auto& entry : handlers) {
    const auto& handler = entry.second;
    guarded("scene loaded handler", [&] { handler(scene, mode); });
  }
}

// --- frames ---

void Engine::collectLiveComponents() {
  // One walk in draw order that skips inactive subtrees; the buffers are
  // members so that a frame allocates nothing once they have grown.
  live_.clear();
  for (GameObject* root : rootsInDrawOrder()) {
    if (!root->activeSelf_ || root->isDestroyed()) continue;
    walkStack_.push_back(root);
    while (!walkStack_.empty()) {
      GameObject* o = walkStack_.back();
      walkStack_.pop_back();
      for (const auto& c : o->components_) {
        if (c->enabled_ && !c->isDestroyed()) live_.push_back(c.get());
      }
      // Pushed in reverse so that siblings pop in order, each with its subtree before the next.
      // Root R with children A and B, where A holds A1, gives R, A, A1, B.
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
        if ((*it)->activeSelf_ && !(*it)->isDestroyed()) walkStack_.push_back(it->get());
      }
    }
  }
}

template <class Call>
void Engine::forEachLive(Call&& call) {
  // Destruction is deferred to the end of the frame, so the pointers stay
  // valid while the phase runs, unless something flushes destruction early
  // (a scene replaced in the middle of the frame): the phase then stops.
  uint64_t generation = flushGeneration_;
  for (Component* c : live_) {
    if (generation != flushGeneration_) return;
    // Asked again at the moment of the call, since an earlier component in the same phase may have
    // disabled or destroyed this one. Components added during the phase are not in live_ and wait
    // for a later collection.
    if (c->isActiveAndEnabled()) call(c);
  }
}

// A frame may hold no fixed step, one or several. The tree is walked on the first step only, so
// frames without a step skip it. Components that have not started are passed over, because start
// runs later, in runUpdates().
void Engine::runFixedUpdates() {
  bool collected = false;
  while (clock_.takeFixedStep()) {
    if (!collected) collectLiveComponents();
    collected = true;
    forEachLive([](Component* c) {
      if (c->started_) guarded("fixedUpdate", [c] { c->fixedUpdate(); });
    });
  }
}

// Two passes over one list: the start calls come before the first update, so an update can rely on
// what other collected components set up in start.
void Engine::runUpdates() {
  collectLiveComponents();
  forEachLive([](Component* c) {
    if (!c->started_) c->runStart();
  });
  forEachLive([](Component* c) {
    if (c->started_) guarded("update", [c] { c->update(); });
  });
}

void Engine::runLateUpdates() {
  // Collected afresh because updates, timers and tweens may have changed the tree. A component
  // made during update has not started yet, so it gets no late update this frame.
  collectLiveComponents();
  forEachLive([](Component* c) {
    if (c->started_) guarded("lateUpdate", [c] { c->lateUpdate(); });
  });
}

void Engine::noteScheduler(Component& component) { scheduled_.emplace_back(&component); }

void Engine::runSchedulers(bool endOfFrame) {
  std::erase_if(scheduled_, [](const Ref<Component>& ref) { return ref.empty(); });
  // A tick may register another scheduler and grow scheduled_, so the loop runs over a copy. An
  // inactive component gets no tick but keeps its entry, and is ticked again once active.
  auto snapshot = scheduled_;
  for (auto& ref : snapshot) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->scheduler_) continue;
    if (endOfFrame) {
      c->scheduler_->tickEndOfFrame();
    } else {
      c->scheduler_->tick();
    }
  }
}

void Engine::step(double frameSeconds) {
  inFrame_ = true;
  clock_.beginFrame(frameSeconds);
  guarded("input", [this] { input_->processFrame(); });
  runFixedUpdates();
  runUpdates();
  runSchedulers(false);
  guarded("tweens", [this] { tweens_->update(clock_); });
  runLateUpdates();
  audio_->update(clock_.unscaledDeltaTime());
  if (renderEveryFrame_) {
    if (Renderer* r = renderer()) r->render(*this);
  }
  runSchedulers(true);
  flushDestroyed();
  // Loads come last, when no phase is walking live_, so replacing the scenes does not interrupt
  // one.
  performSceneLoads();
  inFrame_ = false;
}

void Engine::stepFrames(int count, double frameSeconds) {
  for (int i = 0; i < count; ++i) step(frameSeconds);
}

// --- destruction ---

void Engine::queueDestroy(GameObject& object) {
  // The mark covers the whole subtree, so lookups stop returning it at once while its memory stays
  // until the flush. A later destroy of a descendant returns here; one queued before its parent
  // stays queued and is sorted out in flushDestroyed().
  if (object.destroyQueued_) return;
  object.markSubtreeDestroyed();
  destroyQueue_.push_back(&object);
}

void Engine::queueDestroy(Component& component) {
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  component.markDestroyed();
  componentDestroyQueue_.push_back(&component);
}

void Engine::flushDestroyed() {
  // Raised only when there is something to free, so an empty flush does not stop a running phase.
  if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) ++flushGeneration_;
  // onDestroy handlers may queue more; repeat until quiet.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queues are moved to locals so that whatever onDestroy adds lands in empty ones and is
    // handled in the next round.
    std::vector<Component*> components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    std::vector<GameObject*> objects = std::move(destroyQueue_);
    destroyQueue_.clear();

    // Lone components whose object is not going anyway.
    for (Component* c : components) {
      GameObject& owner = c->gameObject();
      bool ownerGoing = false;
      for (GameObject* o = &owner; o; o = o->parent_) ownerGoing = ownerGoing || o->destroyQueued_;
      // Its destroy call comes with the rest of the object in the subtree pass below.
      if (ownerGoing) continue;
      c->runDestroy();
      // This frees c, so it must not be used afterwards.
      owner.eraseDestroyedComponents();
    }

    // Only the tops of destroyed subtrees are removed; their descendants go
    // with them.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects) {
      bool ancestorGoing = false;
      // If child B was queued before its parent A, both are in the list; B is dropped here and
      // goes with A. Otherwise freeing A first would leave B's entry pointing at freed memory.
      for (GameObject* p = o->parent_; p; p = p->parent_) ancestorGoing = ancestorGoing || p->destroyQueued_;
      if (!ancestorGoing) tops.push_back(o);
    }
    for (GameObject* top : tops) {
      std::vector<GameObject*> subtree;
      std::vector<GameObject*> stack{top};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
      }
      // Destroy calls run for the whole subtree, parents first, before any of it is freed, so a
      // handler can still reach its parent and children.
      for (GameObject* o : subtree) {
        for (auto& c : o->components_) c->runDestroy();
      }
      std::unique_ptr<GameObject> owned = top->detachFromOwner();
      // A detached object that was never placed has no owner: it dies
      // with whoever holds it.
      (void)owned;
    }
  }
}

}  // namespace engine
