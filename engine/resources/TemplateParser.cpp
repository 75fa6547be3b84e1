/*
 * Parses the text into a JSON document owned by the target template, then walks it recursively to
 * fill the template's nodes. Faults are logged where they are found and the walk goes on, so one
 * pass can report many of them; what is dropped ranges from a single value to a whole node.
 * Component and override fields are kept as pointers into the document, so the document is stored
 * before any node is read, and its arrays must not change size afterwards. The read helpers at the
 * end return a value or log and return nothing, which leaves the matching node field unset.
 */
#include "engine/resources/TemplateParser.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/JsonLocation.h"
#include "engine/resources/ResourcePath.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "templates";
const std::string kChildDefaultName = "GameObject";

// Keys that start with "_" are authors' notes.
bool isNote(std::string_view key) { return !key.empty() && key.front() == '_'; }

}  // namespace

// The phrases carry their article because callers put them straight after "not", as in "not an
// array".
std::string_view describeJsonType(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "an unreadable value";
  }
}

// Logs and nothing more; each caller decides how much to drop.
void TemplateParser::fault(std::string_view pointer, std::string_view problem) const {
  Log::error(kChannel, jsonLocation(target_.file(), pointer) + ": " + std::string(problem));
}

// Returns false for unreadable text, a top level that is not an object, or a root whose "template"
// value is rejected. Other faults still give a usable template.
bool TemplateParser::parse(std::string_view text) {
  if (!readDocument(text)) return false;
  json& document = *target_.document_;
  if (!document.is_object()) {
    fault("", "the top level must be an object, not " + std::string(describeJsonType(document)));
    return false;
  }
  // The key alone makes the file a scene, whatever its value. If "roots" is not an array, the
  // fault is logged and the result is a scene without roots.
  if (document.contains("roots")) {
    readScene(document);
    return true;
  }
  auto root = readNode(document, "");
  if (!root) return false;
  // An unnamed reference stays unnamed, so the builder keeps the name from the nested file. A
  // default here would overwrite it.
  if (!root->name && !root->isReference()) root->name = resourceName(target_.path());
  target_.roots_.push_back(std::move(*root));
  return true;
}

bool TemplateParser::readDocument(std::string_view text) {
  auto document = parseJsonDocument(target_.file(), text, kChannel);
  if (!document) return false;
  // The heap allocation gives the document a fixed address that lives as long as the template.
  target_.document_ = std::make_unique<json>(std::move(*document));
  return true;
}

void TemplateParser::readScene(json& document) {
  // Set before the checks, so the early return below still leaves a scene.
  target_.isScene_ = true;
  for (auto& [key, value] : document.items()) {
    if (key != "roots" && !isNote(key)) fault(jsonPointerAppend("", key), "unknown key \"" + key + "\" in a scene file");
  }
  // The non-const operator[] would insert a missing key; the caller has already checked that this
  // one exists.
  json& roots = document["roots"];
  if (!roots.is_array()) {
    fault("/roots", "\"roots\" must be an array of objects, not " + std::string(describeJsonType(roots)));
    return;
  }
  for (size_t i = 0; i < roots.size(); ++i) {
    std::string pointer = jsonPointerAppend("/roots", i);
    if (!roots[i].is_object()) {
      fault(pointer, "a root must be an object, not " + std::string(describeJsonType(roots[i])));
      // Skipped entries leave no gap: roots of [object, 5, object] give two nodes, the second
      // still located at "/roots/2".
      continue;
    }
    if (auto node = readNode(roots[i], pointer)) {
      if (!node->name && !node->isReference()) node->name = kChildDefaultName;
      target_.roots_.push_back(std::move(*node));
    }
  }
}

// Reads one object and, through its "children" key, everything below it. Returns nothing only when
// "template" is present but unusable; the node is then dropped with its children, and its other
// keys are not checked.
std::optional<TemplateNode> TemplateParser::readNode(json& value, const std::string& pointer) {
  TemplateNode node;
  node.pointer = pointer;
  // Read ahead of the loop because "overrides" is accepted only on a node already known to be a
  // reference. Object keys iterate in sorted order, so "overrides" would otherwise come before
  // "template".
  if (auto it = value.find("template"); it != value.end()) {
    auto path = readString(*it, jsonPointerAppend(pointer, "template"));
    if (!path) return std::nullopt;
    if (auto problem = resourcePathProblem(*path)) {
      fault(jsonPointerAppend(pointer, "template"), "template path " + quoteResourcePath(*path) + " is refused: " + *problem);
      return std::nullopt;
    }
    node.templatePath = *path;
  }
  // The values are passed as mutable because reading components erases a key inside their entries.
  // That changes deeper objects, not the one being iterated here.
  for (auto& [key, item] : value.items()) readNodeKey(node, key, item, pointer);
  return node;
}

// Sends one key to its reader. A value of the wrong type leaves the field unset, so the object
// keeps its default or, on a reference, what the nested file gave it.
void TemplateParser::readNodeKey(TemplateNode& node, const std::string& key, json& value, const std::string& pointer) {
  std::string at = jsonPointerAppend(pointer, key);
  if (key == "template" || isNote(key)) return;
  if (key == "name") {
    node.name = readString(value, at);
  } else if (key == "active") {
    node.active = readBool(value, at);
  } else if (key == "tag") {
    node.tag = readString(value, at);
  } else if (key == "sortingOrder") {
    node.sortingOrder = readInt(value, at);
  } else if (key == "rect") {
    readRect(node.rect, value, at);
  } else if (key == "components") {
    readComponents(node, value, at);
  } else if (key == "children") {
    readChildren(node, value, at);
  } else if (key == "overrides" && node.isReference()) {
    // Tested before the plain "overrides" branch, which exists to give a clearer message than
    // "unknown key".
    readOverrides(node, value, at);
  } else if (key == "overrides") {
    fault(at, "\"overrides\" belongs to a nested template reference (an object with \"template\")");
  } else {
    fault(at, "unknown key \"" + key + "\"");
  }
}

void TemplateParser::readRect(TemplateRect& rect, const json& value, const std::string& pointer) {
  if (!value.is_object()) {
    fault(pointer, "\"rect\" must be an object, not " + std::string(describeJsonType(value)));
    return;
  }
  for (const auto& [key, item] : value.items()) {
    std::string at = jsonPointerAppend(pointer, key);
    if (isNote(key)) continue;
    if (key == "stretch") {
      // A wrong type counts as not stretched, since this field has no unset state.
      rect.stretch = readBool(item, at).value_or(false);
    } else if (key == "anchorMin") {
      rect.anchorMin = readVec2(item, at);
    } else if (key == "anchorMax") {
      rect.anchorMax = readVec2(item, at);
    } else if (key == "pivot") {
      rect.pivot = readVec2(item, at);
    } else if (key == "size") {
      rect.size = readVec2(item, at);
    } else if (key == "pos") {
      // NaN marks a missing z, and JSON has no way to write NaN, so the two cannot be confused.
      // [10, 20] sets just the position; [10, 20, 5] also sets positionZ to 5.
      if (auto p = readVec3(item, at, std::numeric_limits<float>::quiet_NaN())) {
        rect.position = p->xy();
        if (!std::isnan(p->z)) rect.positionZ = p->z;
      }
    } else if (key == "rotation" && item.is_number()) {
      // A single number turns about z: 90 becomes (0, 0, 90).
      if (auto angle = readFloat(item, at)) rect.rotation = Vec3{0, 0, *angle};
    } else if (key == "rotation") {
      rect.rotation = readVec3(item, at, 0);
    } else if (key == "scale" && item.is_number()) {
      // A single number scales all axes: 2 becomes (2, 2, 2), while the array form [2, 3] below
      // becomes (2, 3, 1).
      if (auto s = readFloat(item, at)) rect.scale = Vec3{*s, *s, *s};
    } else if (key == "scale") {
      rect.scale = readVec3(item, at, 1);
    } else {
      fault(at, "unknown rect key \"" + key + "\"");
    }
  }
}

// Collects the entries that name a type. Whether that type is registered is checked later, by the
// builder.
void TemplateParser::readComponents(TemplateNode& node, json& value, const std::string& pointer) {
  if (!value.is_array()) {
    fault(pointer, "\"components\" must be an array of objects, not " + std::string(describeJsonType(value)));
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    std::string at = jsonPointerAppend(pointer, i);
    json& entry = value[i];
    if (!entry.is_object()) {
      fault(at, "a component must be an object, not " + std::string(describeJsonType(entry)));
      continue;
    }
    auto type = entry.find("type");
    // The order of the tests matters: get_ref throws on a value that is not a string, so the type
    // test must come before the empty test.
    if (type == entry.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
      fault(jsonPointerAppend(at, "type"), "a component needs a \"type\" text naming a registered component");
      continue;
    }
    TemplateComponent component;
    component.type = type->get<std::string>();
    component.pointer = at;
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      // A value of the wrong type is logged and the component stays enabled, just as if the key
      // were absent.
      component.enabled = readBool(*enabled, jsonPointerAppend(at, "enabled")).value_or(true);
      // "enabled" belongs to every component, not to the type's binder.
      entry.erase(enabled);
    }
    // Points at the array element itself, with "type" still in it, so the array must not be
    // resized after this.
    component.fields = &entry;
    node.components.push_back(std::move(component));
  }
}

void TemplateParser::readChildren(TemplateNode& node, json& value, const std::string& pointer) {
  if (!value.is_array()) {
    fault(pointer, "\"children\" must be an array of objects, not " + std::string(describeJsonType(value)));
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    std::string at = jsonPointerAppend(pointer, i);
    if (!value[i].is_object()) {
      fault(at, "a child must be an object, not " + std::string(describeJsonType(value[i])));
      continue;
    }
    // Recurses into the child with its own JSON location; a rejected child is left out and the
    // next one is read.
    if (auto child = readNode(value[i], at)) {
      // Also covers a "name" of the wrong type, which was logged and left unset.
      if (!child->name && !child->isReference()) child->name = kChildDefaultName;
      node.children.push_back(std::move(*child));
    }
  }
}

void TemplateParser::readOverrides(TemplateNode& node, json& value, const std::string& pointer) {
  if (!value.is_array()) {
    fault(pointer, "\"overrides\" must be an array of objects, not " + std::string(describeJsonType(value)));
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    // Order is kept because the builder applies overrides in this order, so a later one can
    // replace what an earlier one set.
    if (auto entry = readOverride(value[i], jsonPointerAppend(pointer, i))) node.overrides.push_back(std::move(*entry));
  }
}

// Reads every key before deciding, so that all faults of one override are logged in a single pass.
std::optional<TemplateOverride> TemplateParser::readOverride(json& value, const std::string& pointer) {
  if (!value.is_object()) {
    fault(pointer, "an override must be an object, not " + std::string(describeJsonType(value)));
    return std::nullopt;
  }
  TemplateOverride entry;
  entry.pointer = pointer;
  // Cleared when "path", "component" or "fields" has the wrong type, which drops the whole
  // override. With a bad path the target would stay at "." and the change would land on the nested
  // root. A bad "active" or "tag" loses just that value.
  bool ok = true;
  for (auto& [key, item] : value.items()) {
    std::string at = jsonPointerAppend(pointer, key);
    if (isNote(key)) continue;
    if (key == "path") {
      auto path = readString(item, at);
      ok = ok && path.has_value();
      // An empty path means the nested root, the same as leaving the key out.
      if (path) entry.target = path->empty() ? "." : *path;
    } else if (key == "active") {
      entry.active = readBool(item, at);
    } else if (key == "tag") {
      entry.tag = readString(item, at);
    } else if (key == "component") {
      auto type = readString(item, at);
      ok = ok && type.has_value();
      if (type) entry.componentType = *type;
    } else if (key == "fields") {
      if (item.is_object()) {
        entry.fields = &item;
      } else {
        fault(at, "\"fields\" must be an object, not " + std::string(describeJsonType(item)));
        ok = false;
      }
    } else {
      fault(at, "unknown override key \"" + key + "\"");
    }
  }
  if (entry.fields && entry.componentType.empty()) {
    fault(pointer, "an override with \"fields\" needs \"component\" naming the component type");
    return std::nullopt;
  }
  // The builder dereferences the fields of every bind it queues, so a component name without
  // fields must not get through.
  if (!entry.fields && !entry.componentType.empty()) {
    fault(pointer, "an override naming a component needs \"fields\"");
    return std::nullopt;
  }
  if (!ok) return std::nullopt;
  return entry;
}

std::optional<std::string> TemplateParser::readString(const json& value, const std::string& pointer) const {
  if (value.is_string()) return value.get<std::string>();
  fault(pointer, "expected a text, not " + std::string(describeJsonType(value)));
  return std::nullopt;
}

std::optional<bool> TemplateParser::readBool(const json& value, const std::string& pointer) const {
  if (value.is_boolean()) return value.get<bool>();
  fault(pointer, "expected true or false, not " + std::string(describeJsonType(value)));
  return std::nullopt;
}

std::optional<int> TemplateParser::readInt(const json& value, const std::string& pointer) const {
  // True for signed and unsigned integers but not for 3.0, which JSON parsing stores as a float.
  // An integer that jsonInt does not convert falls through to the fault below.
  if (value.is_number_integer()) {
    if (auto number = jsonInt(value)) return number;
  }
  // Numbers are shown as written out, such as "not 2.5", because "not a number" would mislead;
  // other values are described by type.
  fault(pointer, "expected a whole number, not " + (value.is_number() ? value.dump() : std::string(describeJsonType(value))));
  return std::nullopt;
}

std::optional<float> TemplateParser::readFloat(const json& value, const std::string& pointer) const {
  // The fault prints the value itself, so the log line shows which number was refused.
  if (auto number = jsonFloat(value)) return number;
  fault(pointer, "expected a number a float holds, not " + value.dump());
  return std::nullopt;
}

std::optional<Vec2> TemplateParser::readVec2(const json& value, const std::string& pointer) const {
  // Needs exactly two elements, and one bad element rejects the pair, so a half-read vector is not
  // stored.
  if (value.is_array() && value.size() == 2) {
    auto x = jsonFloat(value[0]);
    auto y = jsonFloat(value[1]);
    if (x && y) return Vec2{*x, *y};
  }
  fault(pointer, "expected [x, y], not " + value.dump());
  return std::nullopt;
}

std::optional<Vec3> TemplateParser::readVec3(const json& value, const std::string& pointer, float missingZ) const {
  if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
    // The third slot starts with the caller's value and is overwritten only if the array has a
    // third element: [1, 2] with a missingZ of 1 gives (1, 2, 1).
    float v[3] = {0, 0, missingZ};
    bool fits = true;
    // Stops at the first element that does not convert; the whole vector is then refused.
    for (size_t i = 0; fits && i < value.size(); ++i) {
      auto number = jsonFloat(value[i]);
      fits = number.has_value();
      if (fits) v[i] = *number;
    }
    if (fits) return Vec3{v[0], v[1], v[2]};
  }
  fault(pointer, "expected [x, y] or [x, y, z], not " + value.dump());
  return std::nullopt;
}

}  // namespace engine
