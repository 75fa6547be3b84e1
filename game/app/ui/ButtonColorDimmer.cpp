/*
 * Keeps a table with one row per target: targets_ and the three colour lists are filled together
 * by Remember and read with the same index by Apply. Enabling or dimming is then only a choice of
 * column. The first Apply fixes the rows, so its root and includeChildren have no effect in later
 * calls.
 */
#include "game/app/ui/ButtonColorDimmer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

// For example (1, 0.5, 0, 0.5) is paired with (0.6, 0.3, 0, 1).
ButtonColorDimmer::ColorPair pairOf(const engine::Color& color) { return {color, ButtonColorDimmer::Dimmed(color)}; }

}  // namespace

void ButtonColorDimmer::Remember(engine::GameObject& root, bool includeChildren) {
  std::vector<engine::GameObject*> objects{&root};
  if (includeChildren) objects = root.descendants(false, true);
  for (engine::GameObject* object : objects) {
    targets_.emplace_back(object);
    const engine::Image* image = object->getComponent<engine::Image>();
    const engine::Label* label = object->getComponent<engine::Label>();
    ColorS_Image.push_back(pairOf(image ? image->color() : engine::Color::white()));
    ColorS_Text.push_back(pairOf(label ? label->color() : engine::Color::white()));
    ColorS_Outline.push_back(pairOf(label ? label->outlineColor : engine::Color::clear()));
  }
  InitColor = true;
}

void ButtonColorDimmer::Apply(engine::GameObject& root, bool includeChildren, bool enable) {
  if (!InitColor) Remember(root, includeChildren);
  const size_t column = enable ? 0 : 1;
  for (size_t row = 0; row < targets_.size(); ++row) {
    engine::GameObject* object = targets_[row].get();
    // A target destroyed since the first call is skipped but keeps its row, so the other indexes
    // stay right.
    if (!object) continue;
    if (auto* image = object->getComponent<engine::Image>()) image->setColor(ColorS_Image[row][column]);
    if (auto* label = object->getComponent<engine::Label>()) {
      label->setColor(ColorS_Text[row][column]);
      // A label without an outline keeps none (a dimmed clear colour would
      // be opaque black).
      if (ColorS_Outline[row][0].a > 0) label->outlineColor = ColorS_Outline[row][column];
    }
  }
}

}  // namespace game
