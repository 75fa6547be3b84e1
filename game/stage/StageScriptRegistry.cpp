#include "game/stage/StageScriptRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/StageBase.h"

namespace game {

StageScriptRegistry& StageScriptRegistry::instance() {
  static StageScriptRegistry registry;
  return registry;
}

void StageScriptRegistry::remove(std::string_view name) {
  auto found = factories_.find(name);
  if (found != factories_.end()) factories_.erase(found);
}

StageBase* StageScriptRegistry::attach(engine::GameObject& target, std::string_view name) const {
  auto found = factories_.find(name);
  if (found == factories_.end()) {
    engine::Log::error("stage", "no stage script >> " + std::string(name));
    return nullptr;
  }
  auto* script = static_cast<StageBase*>(target.attachComponent(found->second()));
  script->AttachToScene();
  return script;
}

}  // namespace game
