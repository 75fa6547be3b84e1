/*
 * Walks the pack's template and scene files in sorted order, loads and builds each one, and turns
 * the loader's log lines into report faults. The log is the only channel between the building step
 * and the report: a mark is taken before each load, and the lines written since are filtered and
 * split into place and message. The same built objects then feed the pack, which receives the
 * object names of views and the talk label for later checks. Objects live for one pass of the loop
 * unless the pack takes them over.
 */
#include "apps/player/lint/TemplateLint.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/player/lint/LintPack.h"
#include "apps/player/lint/LintReport.h"
#include "apps/player/lint/NameLint.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Label.h"

namespace player {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplateChannel = "templates";
constexpr std::string_view kViewFolder = "bg/";
constexpr std::string_view kGameScene = "scenes/Game";
// The talk window's dialogue label in the game scene.
constexpr std::string_view kTalkLabel = "Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow/Label";

// Resource paths of the pack's template and scene files, sorted.
std::vector<std::string> templatePaths(const fs::path& root) {
  // Directory order is unspecified, so the sort keeps the report's order stable. A root that
  // cannot be opened gives an empty list, and an error midway ends the walk with the paths found
  // so far.
  std::vector<std::string> paths;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string relative = it->path().lexically_relative(root).generic_string();
    if (!relative.ends_with(".json") || relative.ends_with(".atlas.json")) continue;
    // Resource paths carry no extension: "bg/bg04/bg04.json" becomes "bg/bg04/bg04".
    relative.resize(relative.size() - std::string_view(".json").size());
    paths.push_back(std::move(relative));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The objects of one file, built detached and bound, never placed.
std::vector<std::unique_ptr<engine::GameObject>> buildDetached(engine::Engine& engine,
                                                               const std::shared_ptr<const engine::Template>& file) {
  engine::TemplateBuilder builder(engine);
  engine::TemplateScope& scope = builder.openScope(*file, file);
  std::vector<std::unique_ptr<engine::GameObject>> roots;
  for (const engine::TemplateNode& node : file->roots()) {
    std::unique_ptr<engine::GameObject> root = builder.build(node, scope, !file->isScene());
    if (!root) continue;
    if (file->isScene()) scope.sceneRoots.push_back(root.get());
    roots.push_back(std::move(root));
  }
  // Binding waits until every root is built and, for a scene, listed in the scope.
  builder.bindAll();
  return roots;
}

// "file at /a/b: what" (the loader's form) as "file: /a/b: what".
LintFault faultOfLogLine(const std::string& line, const std::string& path) {
  // "scenes/Game at /Canvas/Bg: bad value" gives the place "scenes/Game: /Canvas/Bg" and the
  // message "bad value". Only the first ": " splits, so later ones stay in the message; a line
  // without one is reported whole under the file's path.
  size_t colon = line.find(": ");
  if (colon == std::string::npos) return {path, line};
  std::string place = line.substr(0, colon);
  if (size_t at = place.find(" at /"); at != std::string::npos) place.replace(at, 4, ": ");
  return {place, line.substr(colon + 2)};
}

// The path must start with "bg/", which the caller checks, since that many characters are cut off
// unseen.
void recordViewObjects(LintPack& pack, std::string_view path, engine::GameObject& root) {
  // "bg/bg04/bg04" is the view bg04; other files under bg/ are parts of it.
  std::string_view rest = path.substr(kViewFolder.size());
  size_t slash = rest.find('/');
  if (slash == std::string_view::npos || rest.substr(slash + 1) != rest.substr(0, slash)) return;
  std::string_view view = rest.substr(0, slash);
  for (engine::GameObject* object : root.descendants(true, false)) pack.addViewObject(view, object->name());
}

void recordTalkText(LintPack& pack, std::vector<std::unique_ptr<engine::GameObject>>& roots) {
  for (auto& root : roots) {
    // The label path's first segment names the root itself; the rest is looked up below it.
    std::string_view inside = kTalkLabel.substr(kTalkLabel.find('/') + 1);
    if (root->name() != kTalkLabel.substr(0, kTalkLabel.find('/'))) continue;
    if (engine::GameObject* object = root->find(inside)) {
      if (auto* label = object->getComponent<engine::Label>()) pack.talkLabel = label;
    }
  }
  // The label pointer points into these objects, so the pack must own them before the caller's
  // list is destroyed. The list is given away here and must not be used afterwards.
  if (pack.talkLabel) pack.keep(std::move(roots));
}

}  // namespace

void lintTemplates(engine::Engine& engine, LintPack& pack, LintReport& report) {
  for (const std::string& path : templatePaths(engine.resources().root())) {
    // Taken before the load, so that faults of a file that fails to load are reported too.
    size_t mark = engine::Log::historyMark();
    std::shared_ptr<const engine::Template> file = engine.resources().loadTemplate(path);
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    if (file) roots = buildDetached(engine, file);
    for (const engine::LogLine& line : engine::Log::linesSince(mark)) {
      if (line.channel != kTemplateChannel || line.level < engine::LogLevel::Warning) continue;
      // A path into the running scenes means nothing while a template
      // stands alone; the game checks it where the template is placed.
      if (file && !file->isScene() && line.text.find("\"scene:") != std::string::npos) continue;
      LintFault fault = faultOfLogLine(line.text, path);
      report.add(std::move(fault.place), std::move(fault.what));
    }
    if (file) lintTemplateNames(*file, engine.registry(), engine.resources(), report, pack.commonTexts);
    if (path.starts_with(kViewFolder) && roots.size() == 1) recordViewObjects(pack, path, *roots.front());
    if (path == kGameScene) recordTalkText(pack, roots);
    engine.resources().releaseUnused();
  }
}

}  // namespace player
