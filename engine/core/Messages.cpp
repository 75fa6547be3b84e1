/*
 * Turns message arguments into text for the log, both their type and their value, and reports
 * arguments that a handler cannot take.
 */
#include "engine/core/Messages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const char* messageArgTypeName(const MessageArg& arg) {
  // The numbers follow the order of alternatives in MessageArg; reordering that variant means
  // changing these cases too.
  switch (arg.index()) {
    case 0: return "none";
    case 1: return "int";
    case 2: return "float";
    case 3: return "string";
    case 4: return "bool";
    case 5: return "object";
    default: return "string array";
  }
}

std::string describeMessageArg(const MessageArg& arg) {
  struct Describe {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    // The reference is tested first, so an empty one prints a placeholder instead of being
    // dereferenced.
    std::string operator()(const Ref<GameObject>& v) const { return v ? v->name() : "(none)"; }
    std::string operator()(const std::vector<std::string>& v) const {
      std::string out = "[";
      // Elements are joined unquoted, unlike a single string: a and b give [a, b].
      for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i];
      return out + "]";
    }
  };
  return std::visit(Describe{}, arg);
}

namespace detail {

// Reached from MessageTable when no alternative fits; the handler is not called, yet dispatch()
// still returns true.
void reportArgumentMismatch(std::string_view message, const char* expected, const MessageArg& got) {
  Log::error("core", std::string("message \"") + std::string(message) + "\" expects an argument of type " + expected +
                         " but was sent " + messageArgTypeName(got));
}

}  // namespace detail

}  // namespace engine
