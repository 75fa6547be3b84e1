#pragma once
// Stage script classes by class name ("Stg_4_2", "mizugi_script"). Attaching
// by name is a lookup: an unknown name attaches nothing and logs one line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class StageBase;

class StageScriptRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StageBase>()>;

  // The one registry of the run.
  static StageScriptRegistry& instance();

  template <class T>
  void add(std::string name) {
    factories_[std::move(name)] = [] { return std::make_unique<T>(); };
  }
  void remove(std::string_view name);
  bool contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }

  // Adds a new script of that class to `target` and runs its attach steps;
  // null (and one log line) for a name the registry does not know.
  StageBase* attach(engine::GameObject& target, std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace game
