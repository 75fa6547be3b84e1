#pragma once
// Tells others when its object is switched on or off: each time the
// component becomes enabled and active, EnableEvent runs with true; each
// time it stops being so (destruction included), DisableEvent runs with
// false. Templates bind messages to either event; a binding without its own
// argument sends the truth value. Messages reach active objects only, so a
// DisableEvent binding names an object outside the subtree switched off.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjEnableEvent : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ObjEnableEvent";
  std::string_view typeName() const override { return kTypeName; }

  // A message sent when the event is raised.
  struct Binding {
    engine::Ref<engine::GameObject> target;
    std::string message;
    std::optional<engine::MessageArg> arg;
  };

  // Template bindings, sent before the actions added from code.
  std::vector<Binding> EnableBindings;
  std::vector<Binding> DisableBindings;
  engine::ActionList<bool> EnableEvent;
  engine::ActionList<bool> DisableEvent;

  void onEnable() override;
  void onDisable() override;

 private:
  void raise(const std::vector<Binding>& bindings, const engine::ActionList<bool>& actions, bool value);
};

}  // namespace game
