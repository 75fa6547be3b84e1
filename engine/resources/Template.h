#pragma once
// A parsed template: the object tree of one JSON file (see
// docs/templates.md). A template file holds one root object; a scene file
// ({"roots": [...]}) holds several. Parsing checks the structure once and
// logs each fault with its JSON location; instantiating (Instantiate.h)
// turns the nodes into objects as often as needed.
//
// Component fields stay JSON (pointers into the template's own document)
// because their meaning belongs to each component's binder in the registry.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

// The rect values a node sets; unset ones keep the default (or, for a
// nested template, the value its own file gives).
struct TemplateRect {
  bool stretch = false;  // anchors over the whole parent, no margin
  std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
  std::optional<float> positionZ;
  std::optional<Vec3> rotation, scale;

  void applyTo(RectTransform& rect) const;
};

struct TemplateComponent {
  std::string type;                        // registered type name
  const nlohmann::json* fields = nullptr;  // the component's JSON object
  std::string pointer;                     // its JSON location
  bool enabled = true;
};

// A change a nested template reference makes inside the nested copy.
struct TemplateOverride {
  std::string target = ".";  // path inside the nested copy, "." = its root
  std::optional<bool> active;
  std::optional<std::string> tag;
  std::string componentType;               // empty: no field changes
  const nlohmann::json* fields = nullptr;  // fields for that component
  std::string pointer;
};

struct TemplateNode {
  std::string pointer;  // JSON location of the node ("" for a file's root)
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<std::string> tag;
  std::optional<int> sortingOrder;
  TemplateRect rect;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  // A nested template reference: the template path and its changes.
  std::string templatePath;
  std::vector<TemplateOverride> overrides;

  bool isReference() const { return !templatePath.empty(); }
  const std::string& nameOr(const std::string& fallback) const { return name ? *name : fallback; }
};

class Template : public std::enable_shared_from_this<Template> {
 public:
  // Parses one file's text; logs every fault on the "templates" channel
  // (file and JSON location) and returns nullptr when the file is not
  // JSON or its top level is not an object. `file` names the file in log
  // lines ("Common/Button.json").
  static std::shared_ptr<const Template> parse(std::string path, std::string file, std::string_view text);

  Template(std::string path, std::string file);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& path() const { return path_; }  // "Common/Button"
  const std::string& file() const { return file_; }  // "Common/Button.json"
  // A scene file ({"roots": [...]}) rather than one object tree.
  bool isScene() const { return isScene_; }
  // The root objects: exactly one for a template file, any number for a
  // scene file.
  const std::vector<TemplateNode>& roots() const { return roots_; }
  // Nodes in the whole file (nested references count as one).
  size_t nodeCount() const;

 private:
  friend class TemplateParser;

  std::string path_;
  std::string file_;
  bool isScene_ = false;
  std::unique_ptr<nlohmann::json> document_;
  std::vector<TemplateNode> roots_;
};

}  // namespace engine
