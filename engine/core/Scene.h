#pragma once
// A loaded scene: a name and its root objects. The engine keeps the loaded
// scenes in load order plus one persistent scene whose objects survive
// every scene change.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int handle, bool persistent);
  ~Scene();

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool persistent() const { return persistent_; }

  std::vector<GameObject*> roots() const;
  size_t rootCount() const { return roots_.size(); }
  // Adds a detached object as a root (at the end, or at index) and runs
  // its activation when the scene is live.
  GameObject* addRoot(std::unique_ptr<GameObject> object, int index = -1);
  std::unique_ptr<GameObject> removeRoot(GameObject* object);
  int rootIndex(const GameObject* object) const;
  void moveRoot(GameObject* object, int index);

  // Marks every root destroyed (the engine removes them at frame end).
  void destroyAll();

  // Resources the scene keeps while it is loaded, by a key its components
  // choose (the resource path): what they show again and again, such as
  // effect templates and portrait frames, is then read from its file once
  // per scene, although unused resources are released between showings.
  // A key held with no resource remembers that there is none. Holding a
  // key again replaces what it held; everything is let go with the scene.
  void holdResource(std::string key, std::shared_ptr<const void> resource);
  bool holdsResource(std::string_view key) const { return held_.find(key) != held_.end(); }
  // What the key holds, as the type it was held as; null when not held.
  template <class T>
  std::shared_ptr<const T> heldResource(std::string_view key) const {
    auto it = held_.find(key);
    return it == held_.end() ? nullptr : std::static_pointer_cast<const T>(it->second);
  }
  size_t heldResourceCount() const { return held_.size(); }

  // Checks that the scene's components make once per scene (whether a name
  // written in a template resolves to a file, whether a table loaded), so
  // that a fault is one line per scene, not one per object or frame. The
  // answer remembered for the key, or none the first time.
  std::optional<bool> rememberedCheck(std::string_view key) const;
  void rememberCheck(std::string key, bool passed) { checks_.insert_or_assign(std::move(key), passed); }

 private:
  friend class Engine;
  friend class GameObject;

  Engine& engine_;
  std::string name_;
  int handle_;
  bool persistent_;
  bool live_ = false;  // in the engine's list of loaded scenes
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::map<std::string, std::shared_ptr<const void>, std::less<>> held_;
  std::map<std::string, bool, std::less<>> checks_;
};

}  // namespace engine
