#pragma once
// Dims a button and its children while it may not be used, and restores
// them. The starting colours of every target (its picture, its text, the
// text's outline) are taken once, at the first call, with the dimmed
// colour beside them: red, green and blue times 0.6, alpha 1. The targets
// of that first call are kept for the life of the dimmer, so later changes
// of the starting colours or of which children are shown are not noticed.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonColorDimmer {
 public:
  using ColorPair = std::array<engine::Color, 2>;  // [0] starting, [1] dimmed

  static engine::Color Dimmed(const engine::Color& color) {
    return engine::Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f);
  }

  // `root` alone, or with `includeChildren` also its active descendants.
  void Apply(engine::GameObject& root, bool includeChildren, bool enable);

  bool InitColor = false;
  std::vector<ColorPair> ColorS_Image;
  std::vector<ColorPair> ColorS_Text;
  std::vector<ColorPair> ColorS_Outline;

 private:
  void Remember(engine::GameObject& root, bool includeChildren);
  std::vector<engine::Ref<engine::GameObject>> targets_;
};

}  // namespace game
