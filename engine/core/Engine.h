#pragma once
// The engine: owns the scenes, the clock, the component registry and every
// platform subsystem, and steps frames in this order:
//   input, fixed-rate steps, start + update, timers and routines, tweens,
//   late update, audio, render (when a window or capture wants it),
//   end-of-frame actions, destruction, scene loads.
// The headless player and the tests step frames with a fixed frame time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/time/Clock.h"

namespace engine {

class AudioBackend;
class Component;
class GameObject;
class InputSystem;
class Platform;
class PrefsStore;
class Renderer;
class ResourceStore;
class Scene;
class TweenManager;

struct EngineConfig {
  EngineConfig();
  ~EngineConfig();
  EngineConfig(EngineConfig&&) noexcept;
  EngineConfig& operator=(EngineConfig&&) noexcept;

  // The content pack; resources are paths below it.
  std::filesystem::path assetsRoot = "assets";
  // Null backends and no window (tests, walkthroughs).
  bool headless = true;
  // The persistent key-value store's file; empty keeps it in memory only.
  std::filesystem::path prefsFile;
  double fixedDeltaTime = 0.02;
  // The most objects one template or scene build makes; past it the rest is
  // left out with one line. Nested templates multiply, so a small file can
  // ask for millions.
  std::size_t templateObjectLimit = 10000;
  // Optional subsystems supplied by the caller; null ones are made otherwise.
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Platform> platform;
};

enum class SceneLoadMode { Single, Additive };

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run (the most recently constructed live one).
  static Engine* current();

  // --- subsystems ---
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  ComponentRegistry& registry() { return registry_; }
  TweenManager& tweens() { return *tweens_; }
  InputSystem& input() { return *input_; }
  ResourceStore& resources() { return *resources_; }
  AudioBackend& audio() { return *audio_; }
  Platform& platform() { return *platform_; }
  PrefsStore& prefs() { return *prefs_; }
  // The renderer: a window on the desktop, an offscreen surface headless
  // (made on first use; null when SDL video cannot start).
  Renderer* renderer();
  bool headless() const { return headless_; }
  std::size_t templateObjectLimit() const { return templateObjectLimit_; }

  // --- objects ---
  // A new object under `parent`, or a root of the active scene.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // An object that belongs to no scene yet (templates build trees this way
  // and place them when complete).
  std::unique_ptr<GameObject> createDetached(std::string name);
  // Places a detached tree under `parent` (or as a root of the active
  // scene) and runs its awake/enable calls.
  GameObject* place(std::unique_ptr<GameObject> object, GameObject* parent = nullptr, int index = -1);
  void dontDestroyOnLoad(GameObject& object);

  // --- lookup ---
  // "/A/B": from the roots of every scene; "A/B": the same (the first root
  // named A). Inactive objects are found too; destroyed ones never.
  GameObject* find(std::string_view path);
  // The first active object with the tag, in scene and draw order.
  GameObject* findWithTag(std::string_view tag, bool includeInactive = false);
  std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false);
  // Every live object in draw order (persistent scene last).
  std::vector<GameObject*> allObjects(bool includeInactive = true);
  template <class T>
  T* findObjectOfType(bool includeInactive = false) {
    for (GameObject* o : allObjects(includeInactive)) {
      if (T* c = componentOf<T>(o)) return c;
    }
    return nullptr;
  }
  // Roots of all scenes in draw order (by sorting order, then scene order,
  // then sibling order).
  std::vector<GameObject*> rootsInDrawOrder() const;

  // --- messages ---
  // Delivers `name` to every component of `target` that offers it. A
  // message that no component receives is logged; returns whether any did.
  bool send(GameObject& target, std::string_view name, const MessageArg& arg = {});

  // --- scenes ---
  Scene& activeScene();
  Scene& persistentScene() { return *persistent_; }
  std::vector<Scene*> loadedScenes() const;  // without the persistent one
  // Requests a scene load; carried out at the end of the frame. Single
  // replaces every loaded scene (persistent objects stay). A scene named
  // nowhere logs one line and leaves the current scene running.
  void loadScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
  void unloadScene(std::string_view name);
  // Creates an empty scene at once (tests and code-built scenes).
  Scene& createScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
  // Called after a scene was loaded and its objects woken.
  using SceneLoadedHandler = std::function<void(Scene&, SceneLoadMode)>;
  int addSceneLoadedHandler(SceneLoadedHandler handler);
  void removeSceneLoadedHandler(int id);
  // How scenes are built by name: the template system installs this.
  using SceneBuilder = std::function<bool(Engine&, Scene&)>;
  void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }

  // --- frames ---
  void step(double frameSeconds);
  void stepFrames(int count, double frameSeconds);
  // Whether each frame renders (the desktop player turns this on).
  void setRenderEveryFrame(bool on) { renderEveryFrame_ = on; }
  // True while step() runs (changes to the tree are then queued).
  bool inFrame() const { return inFrame_; }

  // --- internal, for GameObject and Component ---
  void queueDestroy(GameObject& object);
  void queueDestroy(Component& component);
  void noteScheduler(Component& component);
  // Carries out queued destructions now (end of frame; tests may call it).
  void flushDestroyed();

 private:
  template <class T>
  static T* componentOf(GameObject* o);
  void runUpdates();
  void runSchedulers(bool endOfFrame);
  void runLateUpdates();
  void runFixedUpdates();
  void performSceneLoads();
  void performSceneLoad(const std::string& name, SceneLoadMode mode);
  void collectLiveComponents();
  template <class Call>
  void forEachLive(Call&& call);

  bool headless_;
  std::size_t templateObjectLimit_;
  Clock clock_;
  ComponentRegistry registry_;
  std::unique_ptr<ResourceStore> resources_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Renderer> renderer_;
  bool rendererTried_ = false;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputSystem> input_;

  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  int nextSceneHandle_ = 1;
  struct PendingLoad {
    std::string name;
    SceneLoadMode mode;
  };
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::pair<int, SceneLoadedHandler>> sceneLoadedHandlers_;
  int nextHandlerId_ = 1;
  SceneBuilder sceneBuilder_;

  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<Ref<Component>> scheduled_;
  std::vector<Component*> live_;
  std::vector<GameObject*> walkStack_;
  uint64_t flushGeneration_ = 0;
  bool inFrame_ = false;
  bool renderEveryFrame_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Engine::componentOf(GameObject* o) {
  return o->getComponent<T>();
}
