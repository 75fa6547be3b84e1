#pragma once
// The component registry: a type name maps to a factory and a field binder,
// so that templates can attach components by name and set their fields.
//
//   registry.add<BtnMng>("BtnMng", [](engine::Fields<BtnMng>& f) {
//     f.field("strFuncName", &BtnMng::strFuncName);
//     f.field("goTarget", &BtnMng::goTarget);             // an object path
//     f.enumField("BtnType", &BtnMng::BtnType, {"OnClick", "OnPress"});
//   });
//
// Field values come from JSON: numbers, texts, booleans, [x, y] / [x, y, z]
// vectors, colour texts ("#RRGGBBAA" or a colour name) or [r, g, b, a]
// arrays, message arguments (see below), object paths (relative to the component's object, ".." for the
// parent, "/A/B" from the template's root, "scene:/A/B" from the scene
// roots), arrays of those. A field of Ref<C> for a component type C names
// the object that carries the component. Enumerations take their value name
// or number.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceNaming.h"

namespace engine {

class Component;
class GameObject;

// What a binder needs from the template being instantiated.
class BindContext {
 public:
  virtual ~BindContext() = default;
  // The object at a path as described above, or nullptr (the caller logs).
  virtual GameObject* resolveObject(std::string_view path) = 0;
  // Where the value being bound stands, for log lines ("file.json at /a/b").
  virtual std::string location(std::string_view field) const = 0;
  // Logs one error line about a field at its location.
  void fail(std::string_view field, std::string_view problem) const;
};

// Conversions from JSON to field types; false when the value does not fit.
bool convertField(const nlohmann::json& value, bool& out, BindContext& context);
bool convertField(const nlohmann::json& value, int& out, BindContext& context);
bool convertField(const nlohmann::json& value, float& out, BindContext& context);
bool convertField(const nlohmann::json& value, double& out, BindContext& context);
bool convertField(const nlohmann::json& value, std::string& out, BindContext& context);
bool convertField(const nlohmann::json& value, Vec2& out, BindContext& context);
bool convertField(const nlohmann::json& value, Vec3& out, BindContext& context);
bool convertField(const nlohmann::json& value, Color& out, BindContext& context);
bool convertField(const nlohmann::json& value, Ref<GameObject>& out, BindContext& context);
bool convertField(const nlohmann::json& value, GameObject*& out, BindContext& context);
// A message argument: null (none), {"int": 3}, {"float": 0.5},
// {"string": "x"}, {"bool": true}, {"object": "path"}, {"strings": ["a"]}.
bool convertField(const nlohmann::json& value, MessageArg& out, BindContext& context);
bool convertEnumField(const nlohmann::json& value, int& out, const std::vector<std::string>& names,
                      BindContext& context);
// Array access without the full JSON header.
bool jsonIsArray(const nlohmann::json& value);
size_t jsonSize(const nlohmann::json& value);
const nlohmann::json& jsonAt(const nlohmann::json& value, size_t index);

// The component C of the object at a path; null clears the field. False
// when the object does not carry one.
template <class C>
  requires std::is_base_of_v<Component, C>
bool convertField(const nlohmann::json& value, Ref<C>& out, BindContext& context) {
  GameObject* object = nullptr;
  if (!convertField(value, object, context)) return false;
  if (!object) {
    out.reset();
    return true;
  }
  C* component = object->getComponent<C>();
  if (!component) return false;
  out = component;
  return true;
}

template <class V>
bool convertField(const nlohmann::json& value, std::vector<V>& out, BindContext& context) {
  if (!jsonIsArray(value)) return false;
  std::vector<V> result(jsonSize(value));
  for (size_t i = 0; i < result.size(); ++i) {
    if (!convertField(jsonAt(value, i), result[i], context)) return false;
  }
  out = std::move(result);
  return true;
}

template <class T>
class Fields {
 public:
  using Setter = std::function<bool(T&, const nlohmann::json&, BindContext&)>;

  template <class M>
  Fields& field(std::string name, M T::*member) {
    setters_[std::move(name)] = [member](T& self, const nlohmann::json& value, BindContext& context) {
      return convertField(value, self.*member, context);
    };
    return *this;
  }
  // A text field that names a resource of the pack, and how
  // (ResourceNaming.h); the linter checks such names against the pack.
  template <class M>
  Fields& field(std::string name, M T::*member, ResourceNaming naming) {
    namings_[name] = naming;
    return field(std::move(name), member);
  }
  // A field of a part the component owns, reached through `access`
  // (`[](T& self) -> auto& { return self.part().field; }`).
  template <class Access>
    requires std::is_invocable_v<Access, T&>
  Fields& fieldOf(std::string name, Access access) {
    setters_[std::move(name)] = [access](T& self, const nlohmann::json& value, BindContext& context) {
      return convertField(value, access(self), context);
    };
    return *this;
  }
  // An enumeration written as one of `names` (index = value) or a number.
  template <class E>
  Fields& enumField(std::string name, E T::*member, std::vector<std::string> names) {
    setters_[std::move(name)] = [member, names = std::move(names)](T& self, const nlohmann::json& value,
                                                                     BindContext& context) {
      int raw = static_cast<int>(self.*member);
      if (!convertEnumField(value, raw, names, context)) return false;
      self.*member = static_cast<E>(raw);
      return true;
    };
    return *this;
  }
  // A field with its own reading (lists of records, bindings, ...).
  Fields& custom(std::string name, Setter setter) {
    setters_[std::move(name)] = std::move(setter);
    return *this;
  }
  const std::map<std::string, Setter, std::less<>>& setters() const { return setters_; }
  const std::map<std::string, ResourceNaming, std::less<>>& namings() const { return namings_; }

 private:
  std::map<std::string, Setter, std::less<>> setters_;
  std::map<std::string, ResourceNaming, std::less<>> namings_;
};

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  // Sets one field; returns false when the type has no such field.
  std::function<bool(Component&, std::string_view field, const nlohmann::json& value, BindContext& context,
                     bool& converted)>
      bindField;
  // The fields whose text names a resource, with how (Fields::field with a naming).
  std::map<std::string, ResourceNaming, std::less<>> namedFields;
};

class ComponentRegistry {
 public:
  template <class T>
  void add(std::string name, std::function<void(Fields<T>&)> describe = {}) {
    auto fields = std::make_shared<Fields<T>>();
    if (describe) describe(*fields);
    ComponentType type;
    type.name = name;
    type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type.bindField = [fields](Component& component, std::string_view field, const nlohmann::json& value,
                              BindContext& context, bool& converted) {
      auto it = fields->setters().find(field);
      if (it == fields->setters().end()) return false;
      converted = it->second(static_cast<T&>(component), value, context);
      return true;
    };
    type.namedFields = fields->namings();
    types_[std::move(name)] = std::move(type);
  }
  // A subclass placed by its own name that takes the template fields of an
  // already registered base type (a label type of the game's own).
  template <class T>
  void addDerived(std::string name, std::string_view baseName) {
    ComponentType type;
    type.name = name;
    type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if (const ComponentType* base = find(baseName)) {
      type.bindField = base->bindField;
      type.namedFields = base->namedFields;
    } else {
      type.bindField = [](Component&, std::string_view, const nlohmann::json&, BindContext&, bool&) { return false; };
    }
    types_[std::move(name)] = std::move(type);
  }
  const ComponentType* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;

  // Sets every field of a JSON object on the component, skipping "type".
  // Unknown fields and values that do not fit log one line each at their
  // location; returns false when any did.
  bool bindFields(const ComponentType& type, Component& component, const nlohmann::json& fields,
                  BindContext& context) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace engine
