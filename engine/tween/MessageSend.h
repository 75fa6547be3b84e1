#pragma once
// A message that a pre-authored tween or a timeline sends: a target object,
// a message name and an argument, as templates write them:
//   {"target": "../Door", "message": "openDoor", "arg": {"int": 2}}
// The target is a path as for object fields (see ComponentRegistry.h); an
// empty or missing one is the component's own object. A path that cannot
// be followed while the template is bound is followed again, from the
// component's object, when the message is sent.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace engine {

class BindContext;
class Component;
class GameObject;

struct MessageSend {
  std::string target;
  std::string message;
  MessageArg arg;
  // Set when the path was followed at bind time.
  Ref<GameObject> boundTarget;
  bool bound = false;

  // Sends the message from `source`; `what` names the sender in log lines.
  void deliver(Component& source, std::string_view what) const;
};

// A message sent at a time of a timeline: {"time": 1.5, ...}.
struct TimedMessage : MessageSend {
  double time = 0;
};

bool convertField(const nlohmann::json& value, MessageSend& out, BindContext& context);
bool convertField(const nlohmann::json& value, TimedMessage& out, BindContext& context);

}  // namespace engine
