/*
 * Turns the JSON fields of a template into component members. bindFields() hands each key except
 * "type" to the type's bindField, which looks up the setter recorded for it. Setters made by
 * Fields::field call the convertField() overload for the member's type, and compound types use the
 * simpler conversions for their parts. A false result travels back up as a value that does not
 * fit; bindFields() logs it and goes on with the next field.
 */
#include "engine/core/ComponentRegistry.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

void BindContext::fail(std::string_view field, std::string_view problem) const {
  Log::error("templates", location(field) + ": " + std::string(problem));
}

bool convertField(const json& value, bool& out, BindContext&) {
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  // Whole numbers are taken too, with non-zero as true; 1.0 is stored as a floating-point number
  // and does not fit.
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>() != 0;
    return true;
  }
  return false;
}

bool convertField(const json& value, int& out, BindContext&) {
  if (value.is_boolean()) {
    out = value.get<bool>() ? 1 : 0;
    return true;
  }
  auto number = jsonInt(value);
  if (!number) return false;
  out = *number;
  return true;
}

bool convertField(const json& value, float& out, BindContext&) {
  auto number = jsonFloat(value);
  if (!number) return false;
  out = *number;
  return true;
}

bool convertField(const json& value, double& out, BindContext&) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return true;
}

bool convertField(const json& value, std::string& out, BindContext&) {
  if (value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  if (value.is_null()) {
    out.clear();
    return true;
  }
  return false;
}

namespace {

// Reads an array of minCount to maxCount numbers, so out needs room for maxCount floats. Elements
// before a bad one are already written when it returns false, which is why the callers read into a
// local array first.
bool readFloats(const json& value, float* out, size_t minCount, size_t maxCount) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    auto number = jsonFloat(value[i]);
    if (!number) return false;
    out[i] = *number;
  }
  return true;
}

}  // namespace

bool convertField(const json& value, Vec2& out, BindContext&) {
  float v[2];
  if (!readFloats(value, v, 2, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

bool convertField(const json& value, Vec3& out, BindContext&) {
  float v[3] = {0, 0, 0};
  if (!readFloats(value, v, 2, 3)) return false;
  // Two numbers are enough: [1, 2] gives z = 0.
  out = {v[0], v[1], value.size() == 3 ? v[2] : 0.0f};
  return true;
}

bool convertField(const json& value, Color& out, BindContext&) {
  if (value.is_string()) {
    auto parsed = parseHtmlColor(value.get<std::string>());
    if (!parsed) return false;
    out = *parsed;
    return true;
  }
  // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
  float v[4] = {1, 1, 1, 1};
  if (!readFloats(value, v, 3, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool convertField(const json& value, GameObject*& out, BindContext& context) {
  if (value.is_null()) {
    out = nullptr;
    return true;
  }
  if (!value.is_string()) return false;
  // A path that finds nothing sets out to null and fails, unlike a JSON null, which clears it and
  // succeeds.
  out = context.resolveObject(value.get<std::string>());
  return out != nullptr;
}

bool convertField(const json& value, Ref<GameObject>& out, BindContext& context) {
  GameObject* object = nullptr;
  if (!convertField(value, object, context)) return false;
  out = object;
  return true;
}

bool convertField(const json& value, MessageArg& out, BindContext& context) {
  if (value.is_null()) {
    out = std::monostate{};
    return true;
  }
  // Exactly one key is allowed, since it picks the type stored: {"int": 3} holds an int and
  // {"float": 3} a float. Each branch converts into a local, so out keeps its old value when the
  // inner value does not fit.
  if (!value.is_object() || value.size() != 1) return false;
  auto entry = value.begin();
  const std::string& kind = entry.key();
  const json& inner = entry.value();
  if (kind == "int") {
    int v = 0;
    if (!convertField(inner, v, context)) return false;
    out = v;
  } else if (kind == "float") {
    float v = 0;
    if (!convertField(inner, v, context)) return false;
    out = v;
  } else if (kind == "string") {
    std::string v;
    if (!convertField(inner, v, context)) return false;
    out = std::move(v);
  } else if (kind == "bool") {
    bool v = false;
    if (!convertField(inner, v, context)) return false;
    out = v;
  } else if (kind == "object") {
    Ref<GameObject> v;
    if (!convertField(inner, v, context)) return false;
    out = v;
  } else if (kind == "strings") {
    std::vector<std::string> v;
    if (!convertField(inner, v, context)) return false;
    out = std::move(v);
  } else {
    return false;
  }
  return true;
}

bool convertEnumField(const json& value, int& out, const std::vector<std::string>& names, BindContext& context) {
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    // The position in names is the value: with {"OnClick", "OnPress"}, the text "OnPress" gives 1.
    // Case must match.
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        out = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  return convertField(value, out, context);
}

// The header includes only the forward declaration of json, so its array template works through
// these three functions.
bool jsonIsArray(const json& value) { return value.is_array(); }
size_t jsonSize(const json& value) { return value.size(); }
const json& jsonAt(const json& value, size_t index) { return value.at(index); }

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  // std::map does not move its elements, so the returned pointer stays valid while other types are
  // added.
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  return out;
}

bool ComponentRegistry::bindFields(const ComponentType& type, Component& component, const json& fields,
                                   BindContext& context) const {
  if (!fields.is_object()) return true;
  bool ok = true;
  for (const auto& [key, value] : fields.items()) {
    if (key == "type") continue;
    bool converted = false;
    // Two failures are told apart: bindField returns false for an unknown field, while converted
    // stays false for a known field whose value does not fit. Binding goes on after either, so one
    // pass reports every bad field.
    if (!type.bindField(component, key, value, context, converted)) {
      context.fail(key, "component " + type.name + " has no field \"" + key + "\"");
      ok = false;
    } else if (!converted) {
      context.fail(key, "value " + value.dump() + " does not fit field \"" + key + "\" of " + type.name);
      ok = false;
    }
  }
  return ok;
}

}  // namespace engine
