#pragma once
// Stage script classes by class name ("Stg_4_2", "mizugi_script"). Attaching
// by name is a lookup: an unknown name attaches nothing and logs one line.
// The game's own scripts are added with addShipped, together with the names
// they rely on in the content (StageScriptNeeds), which the linter reads.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage/StageScriptNeeds.h"

namespace engine {
class GameObject;
}

namespace game {

class StageBase;

// A stage script class that declares what it relies on in the content.
template <class T>
concept DeclaresStageNeeds = requires {
  { T::Needs() } -> std::convertible_to<StageScriptNeeds>;
};

class StageScriptRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StageBase>()>;

  // The one registry of the run.
  static StageScriptRegistry& instance();

  template <class T>
  void add(std::string name) {
    factories_[std::move(name)] = [] { return std::make_unique<T>(); };
  }
  // A script of the game: its class must declare `static StageScriptNeeds
  // Needs()`, kept here for the linter.
  template <DeclaresStageNeeds T>
  void addShipped(std::string name) {
    needs_[name] = T::Needs();
    add<T>(std::move(name));
  }
  void remove(std::string_view name);
  // What a script added with addShipped declared; null for any other name.
  const StageScriptNeeds* needs(std::string_view name) const;
  // The names of the scripts added with addShipped, in name order.
  std::vector<std::string> shippedNames() const;
  // The talk table a script plays (StageScriptNeeds::talkTable, else
  // "MainStory/C-S" from "Stg_C_S"); "" when neither tells.
  std::string talkTableOf(std::string_view name) const;
  bool contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }

  // Adds a new script of that class to `target` and runs its attach steps;
  // null (and one log line) for a name the registry does not know.
  StageBase* attach(engine::GameObject& target, std::string_view name) const;

  // The script class of a side story: "gojitudan_script" for a name that
  // starts "a-", "mizugi_script" for one that starts "m-", any other name
  // is the class name itself.
  static std::string sideStoryScriptClass(std::string_view storyName);

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, StageScriptNeeds, std::less<>> needs_;
};

}  // namespace game
