/*
 * Looks stage scripts up by class name in two tables: factories that build the script, and the
 * content needs its class declared. addShipped fills both while plain add fills only the first, so
 * a script can be attachable and still have no needs. talkTableOf reads the needs first and falls
 * back to the name's pattern.
 */
#include "game/stage/StageScriptRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/StageBase.h"

namespace game {

StageScriptRegistry& StageScriptRegistry::instance() {
  static StageScriptRegistry registry;
  return registry;
}

// The map's erase by key may not accept a string_view, so each entry is found first and erased by
// iterator.
void StageScriptRegistry::remove(std::string_view name) {
  if (auto found = factories_.find(name); found != factories_.end()) factories_.erase(found);
  if (auto found = needs_.find(name); found != needs_.end()) needs_.erase(found);
}

// The pointer leads into the table itself and is good only until remove drops that name.
const StageScriptNeeds* StageScriptRegistry::needs(std::string_view name) const {
  auto found = needs_.find(name);
  return found == needs_.end() ? nullptr : &found->second;
}

std::vector<std::string> StageScriptRegistry::shippedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, needs] : needs_) names.push_back(name);
  return names;
}

std::string StageScriptRegistry::talkTableOf(std::string_view name) const {
  if (const StageScriptNeeds* declared = needs(name); declared && !declared->talkTable.empty()) {
    return declared->talkTable;
  }
  // "Stg_4_2" plays "MainStory/4-2".
  constexpr std::string_view kPrefix = "Stg_";
  if (!name.starts_with(kPrefix)) return {};
  std::string code(name.substr(kPrefix.size()));
  size_t separator = code.find('_');
  if (separator == std::string::npos) return {};
  // Only the first underscore changes: "Stg_1_2_3" would give "MainStory/1-2_3", and "Stg_5" has
  // already returned empty.
  code[separator] = '-';
  return "MainStory/" + code;
}

std::string StageScriptRegistry::sideStoryScriptClass(std::string_view storyName) {
  if (storyName.starts_with("a-")) return "gojitudan_script";
  if (storyName.starts_with("m-")) return "mizugi_script";
  return std::string(storyName);
}

StageBase* StageScriptRegistry::attach(engine::GameObject& target, std::string_view name) const {
  auto found = factories_.find(name);
  if (found == factories_.end()) {
    engine::Log::error("stage", "no stage script >> " + std::string(name));
    return nullptr;
  }
  // Ownership of the new script moves to the target, so callers must not delete the returned
  // pointer. Attaching comes first because AttachToScene works from the script's own object.
  auto* script = static_cast<StageBase*>(target.attachComponent(found->second()));
  script->AttachToScene();
  return script;
}

}  // namespace game
