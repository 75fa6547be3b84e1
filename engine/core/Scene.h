#pragma once
// A loaded scene: a name and its root objects. The engine keeps the loaded
// scenes in load order plus one persistent scene whose objects survive
// every scene change.
#include <memory>
#include <string>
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

 private:
  friend class Engine;
  friend class GameObject;

  Engine& engine_;
  std::string name_;
  int handle_;
  bool persistent_;
  bool live_ = false;  // in the engine's list of loaded scenes
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
