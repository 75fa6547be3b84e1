#pragma once
// Named-message delivery. A message names an operation; every component of
// the target object that offers an operation of that name receives the call,
// with the argument when one is given. Components offer operations through a
// static MessageTable in their `receive` override:
//
//   bool Foo::receive(std::string_view name, const MessageArg& arg) {
//     static const engine::MessageTable<Foo> table{
//         {"bgTap", &Foo::bgTap}, {"open", &Foo::open}};
//     return table.dispatch(*this, name, arg) || Base::receive(name, arg);
//   }
//
// A handler without parameters accepts any argument; a handler with one
// parameter requires an argument of that type (a mismatch is logged).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

using MessageArg =
    std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>, std::vector<std::string>>;

// A short text naming the argument's type, for log lines.
const char* messageArgTypeName(const MessageArg& arg);
// The argument as text for log lines and walkthrough echoes.
std::string describeMessageArg(const MessageArg& arg);

namespace detail {

void reportArgumentMismatch(std::string_view message, const char* expected, const MessageArg& got);

template <class A>
using PlainArg = std::remove_cvref_t<A>;

template <class A>
constexpr const char* argTypeName() {
  using P = PlainArg<A>;
  if constexpr (std::is_same_v<P, int>) return "int";
  else if constexpr (std::is_same_v<P, float>) return "float";
  else if constexpr (std::is_same_v<P, std::string>) return "string";
  else if constexpr (std::is_same_v<P, bool>) return "bool";
  else if constexpr (std::is_same_v<P, GameObject*>) return "object";
  else if constexpr (std::is_same_v<P, Ref<GameObject>>) return "object";
  else return "string array";
}

}  // namespace detail

template <class T>
class MessageTable {
 public:
  using Handler = std::function<void(T&, const MessageArg&, std::string_view)>;

  struct Entry {
    std::string_view name;
    Handler handler;

    template <class R>
    Entry(std::string_view n, R (T::*fn)()) : name(n) {
      handler = [fn](T& self, const MessageArg&, std::string_view) { (self.*fn)(); };
    }
    template <class R, class A>
    Entry(std::string_view n, R (T::*fn)(A)) : name(n) {
      handler = [fn](T& self, const MessageArg& arg, std::string_view message) { callWith<R, A>(self, fn, arg, message); };
    }
    Entry(std::string_view n, Handler h) : name(n), handler(std::move(h)) {}
  };

  MessageTable(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) handlers_.emplace(std::string(e.name), e.handler);
  }

  // True when this table offers the operation (it was then called).
  bool dispatch(T& self, std::string_view name, const MessageArg& arg) const {
    auto it = handlers_.find(std::string(name));
    if (it == handlers_.end()) return false;
    it->second(self, arg, name);
    return true;
  }

 private:
  template <class R, class A>
  static void callWith(T& self, R (T::*fn)(A), const MessageArg& arg, std::string_view message) {
    using P = detail::PlainArg<A>;
    if constexpr (std::is_same_v<P, GameObject*>) {
      if (const auto* ref = std::get_if<Ref<GameObject>>(&arg)) {
        (self.*fn)(ref->get());
        return;
      }
    } else if constexpr (std::is_same_v<P, float>) {
      // An integer argument reaches a float operation, as numbers do in
      // hand-written bindings.
      if (const auto* i = std::get_if<int>(&arg)) {
        (self.*fn)(static_cast<float>(*i));
        return;
      }
      if (const auto* f = std::get_if<float>(&arg)) {
        (self.*fn)(*f);
        return;
      }
    } else {
      if (const auto* value = std::get_if<P>(&arg)) {
        (self.*fn)(*value);
        return;
      }
    }
    detail::reportArgumentMismatch(message, detail::argTypeName<A>(), arg);
  }

  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine
