/*
 * Walks the nodes of one template file and checks the resource names written in it against the
 * store. node() recurses through the children and hands each component's JSON to fields(), which
 * learns from the registry which fields hold names and passes those to check(), where a problem
 * becomes a fault. A reference contributes its template path and the fields its overrides set.
 * Common-text keys are only gathered, for the caller to check.
 */
#include "apps/player/lint/NameLint.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "apps/player/lint/LintReport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/resources/JsonLocation.h"
#include "engine/resources/ResourceNaming.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "game/app/ui/GlobalTextLabel.h"

namespace player {

namespace {

// Holds nothing but references, so the file, registry, store, report and key list must outlive it.
class NameChecker {
 public:
  NameChecker(const engine::Template& file, const engine::ComponentRegistry& registry, engine::ResourceStore& store,
              LintReport& report, std::vector<CommonTextUse>& commonTexts)
      : file_(file), registry_(registry), store_(store), report_(report), commonTexts_(commonTexts) {}

  void node(const engine::TemplateNode& node) {
    if (node.isReference()) {
      check(engine::jsonPointerAppend(node.pointer, "template"), {engine::NamedKind::Template}, node.templatePath);
      for (const engine::TemplateOverride& change : node.overrides) {
        if (change.fields) {
          // An override keeps its values one level down, under "fields", so that step is added to
          // the pointer; a component's own pointer is passed on as it is.
          fields(change.componentType, *change.fields, engine::jsonPointerAppend(change.pointer, "fields"));
        }
      }
    }
    for (const engine::TemplateComponent& component : node.components) {
      if (component.fields) fields(component.type, *component.fields, component.pointer);
    }
    for (const engine::TemplateNode& child : node.children) this->node(child);
  }

 private:
  // A missing key, a value that is not a string and an empty key all give an empty view, which
  // fields() takes as no name to check. The view points into the JSON and must not outlive it.
  static std::string_view textOf(const nlohmann::json& fields, std::string_view key) {
    if (key.empty()) return {};
    auto found = fields.find(key);
    return found != fields.end() && found->is_string() ? std::string_view(found->get_ref<const std::string&>())
                                                       : std::string_view();
  }

  std::string placeOf(const std::string& pointer) const { return file_.file() + ": " + pointer; }

  // The named fields of one component's JSON object (a type the registry
  // does not know is the template pass's fault, not this one's).
  void fields(std::string_view type, const nlohmann::json& fields, const std::string& pointer) {
    const engine::ComponentType* known = registry_.find(type);
    if (!known || !fields.is_object()) return;
    for (const auto& [field, naming] : known->namedFields) {
      std::string_view name = textOf(fields, field);
      if (name.empty()) continue;
      // The atlas name comes from a sibling field of the same JSON object and is empty when that
      // object does not set it.
      check(engine::jsonPointerAppend(pointer, field), naming, name, textOf(fields, naming.atlasField));
    }
    if (type == game::GlobalTextLabel::kTypeName) {
      std::string_view key = textOf(fields, game::GlobalTextLabel::kKeyField);
      if (!key.empty()) {
        // The place is stored with the key, so that a fault found later can still point at this
        // field.
        commonTexts_.push_back({placeOf(engine::jsonPointerAppend(pointer, game::GlobalTextLabel::kKeyField)),
                                std::string(key)});
      }
    }
  }

  void check(const std::string& pointer, const engine::ResourceNaming& naming, std::string_view name,
             std::string_view atlas = {}) {
    if (auto problem = engine::namedResourceProblem(store_, naming, name, atlas)) {
      report_.add(placeOf(pointer), *problem);
    }
  }

  const engine::Template& file_;
  const engine::ComponentRegistry& registry_;
  engine::ResourceStore& store_;
  LintReport& report_;
  std::vector<CommonTextUse>& commonTexts_;
};

}  // namespace

// One checker serves all roots of the file. Faults and keys are appended, so calls for several
// files can share one report and one list.
void lintTemplateNames(const engine::Template& file, const engine::ComponentRegistry& registry,
                       engine::ResourceStore& store, LintReport& report, std::vector<CommonTextUse>& commonTexts) {
  NameChecker checker(file, registry, store, report, commonTexts);
  for (const engine::TemplateNode& root : file.roots()) checker.node(root);
}

}  // namespace player
