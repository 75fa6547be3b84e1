#include "game/stage/components/ObjEnableEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void ObjEnableEvent::onEnable() { raise(EnableBindings, EnableEvent, true); }

void ObjEnableEvent::onDisable() { raise(DisableBindings, DisableEvent, false); }

void ObjEnableEvent::raise(const std::vector<Binding>& bindings, const engine::ActionList<bool>& actions, bool value) {
  // Copies: a receiver may change this component.
  const std::vector<Binding> sent = bindings;
  for (const Binding& b : sent) {
    // A target destroyed before this object (a scene being unloaded) hears
    // nothing.
    if (engine::GameObject* target = b.target.get()) {
      engine().send(*target, b.message, b.arg ? *b.arg : engine::MessageArg(value));
    }
  }
  actions.invoke(value);
}

}  // namespace game
