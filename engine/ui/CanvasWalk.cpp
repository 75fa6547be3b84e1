/*
 * Flattens the active object tree into a list in draw order, then has each listed Graphic append
 * its draw items. Going down, the walk carries the group effect, updated at each object, and the
 * clip rectangle, narrowed at each object with an enabled mask.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

// Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..25 give
// width max(0, 10 - 20) = 0.
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool hasEnabledMask(const GameObject& object) {
  for (RectMask* m : object.getComponents<RectMask>()) {
    if (m->enabled()) return true;
  }
  return false;
}

void walk(GameObject& object, const GroupEffect& inherited, std::optional<Rect> clip,
          std::vector<DrawnGraphic>& out) {
  if (object.isDestroyed() || !object.activeSelf()) return;
  GroupEffect effect = applyGroups(object, inherited);
  // The clip is a by-value copy, so narrowing it here reaches this object's own Graphics and its
  // children, but not its siblings.
  if (hasEnabledMask(object)) {
    Rect bounds = canvasBounds(object);
    clip = clip ? intersect(*clip, bounds) : bounds;
  }
  for (Graphic* g : object.getComponents<Graphic>()) {
    if (g->enabled()) out.push_back({g, effect.alpha, effect.blocksRaycasts, clip});
  }
  for (GameObject* child : object.children()) walk(*child, effect, clip, out);
}

}  // namespace

// A rotated rectangle gives the larger upright box around its corners.
Rect canvasBounds(const GameObject& object) {
  auto corners = object.worldCorners();
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::vector<DrawnGraphic> graphicsInDrawOrder(const Engine& engine) {
  std::vector<DrawnGraphic> out;
  for (GameObject* root : engine.rootsInDrawOrder()) {
    // The walk tests only activeSelf, so the state above its starting object has to be checked
    // here.
    if (root->activeInHierarchy()) walk(*root, GroupEffect{}, std::nullopt, out);
  }
  return out;
}

DrawList collectDrawList(const Engine& engine) {
  DrawList list;
  for (const DrawnGraphic& d : graphicsInDrawOrder(engine)) {
    d.graphic->populate(list, DrawContext{d.groupAlpha, d.clip});
  }
  return list;
}

}  // namespace engine
