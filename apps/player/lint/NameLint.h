#pragma once
// The names pass of the linter over one template or scene file: each
// nested template reference, and each field that its component type
// declares as naming a resource (ComponentType::namedFields: an Image's
// picture, a button's sound, an atlas and its sprite, a cell template),
// also where a nested reference's overrides set it, is checked against the
// pack with the resolution the game itself uses (namedResourceProblem).
// A fault is "FILE: JSON-POINTER: what". On the way it collects the keys of
// the common-text labels, which the table pass checks in each language.
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class ResourceStore;
class Template;
}  // namespace engine

namespace player {

class LintReport;

// A common-text label's key and where the file writes it.
struct CommonTextUse {
  std::string place;  // "FILE: JSON-POINTER"
  std::string key;
};

void lintTemplateNames(const engine::Template& file, const engine::ComponentRegistry& registry,
                       engine::ResourceStore& store, LintReport& report, std::vector<CommonTextUse>& commonTexts);

}  // namespace player
