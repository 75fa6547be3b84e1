/*
 * Each update logs the safe area, then refits the anchors unless the current, known orientation
 * has been handled already.
 */
#include "game/effects/widgets/SafeAreaPadding.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void SafeAreaPadding::update() {
  engine::Log::debug("ui", "safe area " + std::to_string(safeArea.x) + ", " + std::to_string(safeArea.y) + ", " +
                               std::to_string(safeArea.w) + ", " + std::to_string(safeArea.h));
  // fittedFor_ starts empty, so the first known orientation does not match it and goes on to a
  // fit.
  if (orientation != Orientation::Unknown && fittedFor_ == orientation) return;
  fittedFor_ = orientation;
  fit();
}

void SafeAreaPadding::fit() {
  if (screen.x <= 0 || screen.y <= 0) return;
  engine::RectTransform& rect = gameObject().rect();
  rect.sizeDelta = {0, 0};
  // On a screen 1000 wide, an area starting at 50 and 900 wide gives horizontal anchors of 0.05
  // and 0.95.
  rect.anchorMin = {safeArea.x / screen.x, safeArea.y / screen.y};
  rect.anchorMax = {(safeArea.x + safeArea.w) / screen.x, (safeArea.y + safeArea.h) / screen.y};
  ++fits_;
}

}  // namespace game
