#pragma once
// What the linter's checks look names up in: the content pack's files,
// through the game's own resource store, and what the template pass learnt
// from the templates (the objects of each view, the talk window's text
// settings).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/player/lint/NameLint.h"
#include "engine/core/GameObject.h"

namespace engine {
class Engine;
class Label;
}  // namespace engine

namespace player {

class LintPack {
 public:
  explicit LintPack(engine::Engine& engine) : engine_(engine) {}

  engine::Engine& engine() { return engine_; }
  bool hasPicture(std::string_view path);
  bool hasTemplate(std::string_view path);
  bool hasClip(std::string_view path);
  bool hasTable(std::string_view path);

  // The objects of a view's template ("bg01" -> bg/bg01/bg01), null for a
  // view the pack has no template for.
  const std::set<std::string, std::less<>>* viewObjects(std::string_view view) const;
  bool anyViewHas(std::string_view object) const;
  void addViewObject(std::string_view view, std::string object);

  // The dialogue label of the talk window, built from the game scene and
  // kept for measuring lines; null when the game scene has none.
  engine::Label* talkLabel = nullptr;
  void keep(std::vector<std::unique_ptr<engine::GameObject>> objects);

  // The keys of the common-text labels of every template, checked against
  // each language folder's common tables.
  std::vector<CommonTextUse> commonTexts;

 private:
  engine::Engine& engine_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> viewObjects_;
  std::vector<std::unique_ptr<engine::GameObject>> kept_;
};

}  // namespace player
