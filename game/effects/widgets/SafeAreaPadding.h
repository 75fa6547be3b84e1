#pragma once
// Fits its rectangle to the screen's safe area: anchors at the safe area's
// edges as fractions of the screen, no size offset. It refits when the
// orientation changes, and every frame while the device reports none. A
// desktop window is all safe area and has no orientation.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace game {

class SafeAreaPadding : public engine::Component {
 public:
  enum class Orientation { Unknown, Portrait, Landscape };

  // The safe area and screen as the platform reports them; the desktop's
  // are the whole canvas. Tests set them.
  engine::Rect safeArea{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
  engine::Vec2 screen{engine::kCanvasWidth, engine::kCanvasHeight};
  Orientation orientation = Orientation::Unknown;

  void update() override;
  int fits() const { return fits_; }

 private:
  void fit();
  std::optional<Orientation> fittedFor_;
  int fits_ = 0;
};

}  // namespace game
