/*
 * Reads messages from template JSON and sends them later. Both convertField overloads go through
 * readSend, which checks the keys and tries to resolve the target once while binding. deliver then
 * uses that object or, if none was resolved, has followPath walk the path from the sender's
 * object. Either way, a target that cannot be reached is logged and nothing is sent.
 */
#include "engine/tween/MessageSend.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kScenePrefix = "scene:";

GameObject* followPath(GameObject& from, std::string_view path) {
  if (path.empty()) return &from;
  if (path.starts_with(kScenePrefix)) return from.engine().find(path.substr(kScenePrefix.size()));
  if (path.front() == '/') {
    // From the top of the tree this object was made in, else from the
    // scene roots.
    std::string_view rest = path.substr(1);
    GameObject* top = from.root();
    size_t slash = rest.find('/');
    // With a top object named Menu, "/Menu/Door" looks for "Door" below it. If that fails, the
    // whole "Menu/Door" is tried below the top, then the full path from the engine.
    if (rest.substr(0, slash) == top->name()) {
      if (GameObject* found = top->find(slash == std::string_view::npos ? "" : rest.substr(slash + 1))) return found;
    }
    if (GameObject* found = top->find(rest)) return found;
    return from.engine().find(path);
  }
  return from.find(path);
}

// Writes to out only on success. An unknown key makes the whole value fail, so a misspelt "mesage"
// is not silently dropped.
bool readSend(const nlohmann::json& value, MessageSend& out, BindContext& context,
              std::initializer_list<std::string_view> extraKeys) {
  if (!value.is_object()) return false;
  for (const auto& [key, item] : value.items()) {
    bool known = key == "target" || key == "message" || key == "arg";
    for (std::string_view extra : extraKeys) known = known || key == extra;
    if (!known) return false;
  }
  auto message = value.find("message");
  if (message == value.end() || !message->is_string() || message->get<std::string>().empty()) return false;
  MessageSend send;
  send.message = message->get<std::string>();
  if (auto target = value.find("target"); target != value.end() && !target->is_null()) {
    if (!target->is_string()) return false;
    send.target = target->get<std::string>();
    if (!send.target.empty()) {
      // Failing to resolve is no error here: bound stays false and deliver tries the path again.
      if (GameObject* object = context.resolveObject(send.target)) {
        send.boundTarget = object;
        send.bound = true;
      }
    }
  }
  if (auto arg = value.find("arg"); arg != value.end()) {
    if (!convertField(*arg, send.arg, context)) return false;
  }
  out = std::move(send);
  return true;
}

}  // namespace

void MessageSend::deliver(Component& source, std::string_view what) const {
  GameObject* to = nullptr;
  // A target bound earlier is not looked up again once destroyed, so a new object at the same path
  // does not get the message.
  if (bound) {
    to = boundTarget.get();
    if (!to) {
      Log::error("tween", std::string(what) + ": the target \"" + target + "\" of message \"" + message +
                              "\" has been destroyed");
      return;
    }
  } else {
    to = followPath(source.gameObject(), target);
    if (!to) {
      Log::error("tween", std::string(what) + " on " + source.gameObject().path() + ": no object at \"" + target +
                              "\" for message \"" + message + "\"");
      return;
    }
  }
  source.engine().send(*to, message, arg);
}

bool convertField(const nlohmann::json& value, MessageSend& out, BindContext& context) {
  return readSend(value, out, context, {});
}

bool convertField(const nlohmann::json& value, TimedMessage& out, BindContext& context) {
  if (!value.is_object()) return false;
  auto time = value.find("time");
  if (time == value.end() || !time->is_number() || time->get<double>() < 0) return false;
  MessageSend send;
  // "time" must be let through explicitly, as readSend would otherwise reject it as unknown.
  if (!readSend(value, send, context, {"time"})) return false;
  // Assigns the base part only; time follows separately, once every check has passed.
  static_cast<MessageSend&>(out) = std::move(send);
  out.time = time->get<double>();
  return true;
}

}  // namespace engine
