#pragma once
// Reads a template or scene file into a Template's nodes. Every fault is one
// error line on the "templates" channel naming the file and the JSON
// location; the faulty part is left out and the rest is kept. Only a file
// that is not JSON, or whose top level is not an object, yields nothing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Template.h"

namespace engine {

class TemplateParser {
 public:
  explicit TemplateParser(Template& target) : target_(target) {}
  // False when the template yields nothing (the fault was logged).
  bool parse(std::string_view text);

 private:
  using json = nlohmann::json;

  void fault(std::string_view pointer, std::string_view problem) const;
  bool readDocument(std::string_view text);
  void readScene(json& document);
  std::optional<TemplateNode> readNode(json& value, const std::string& pointer);
  void readNodeKey(TemplateNode& node, const std::string& key, json& value, const std::string& pointer);
  void readRect(TemplateRect& rect, const json& value, const std::string& pointer);
  void readComponents(TemplateNode& node, json& value, const std::string& pointer);
  void readChildren(TemplateNode& node, json& value, const std::string& pointer);
  void readOverrides(TemplateNode& node, json& value, const std::string& pointer);
  std::optional<TemplateOverride> readOverride(json& value, const std::string& pointer);

  // Typed reads of one value; a mismatch is a fault and yields nothing.
  std::optional<std::string> readString(const json& value, const std::string& pointer) const;
  std::optional<bool> readBool(const json& value, const std::string& pointer) const;
  std::optional<int> readInt(const json& value, const std::string& pointer) const;
  std::optional<float> readFloat(const json& value, const std::string& pointer) const;
  std::optional<Vec2> readVec2(const json& value, const std::string& pointer) const;
  std::optional<Vec3> readVec3(const json& value, const std::string& pointer, float missingZ) const;

  Template& target_;
};

// A short name of a JSON value's type for log lines ("a number").
std::string_view describeJsonType(const nlohmann::json& value);

}  // namespace engine
