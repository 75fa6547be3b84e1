/*
 * Shared colour, hit-test and draw-item steps for Graphics; drawColor takes the group alpha from
 * the walk, while effectiveAlpha works it out from the object itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Material.h"

namespace engine {

float Graphic::effectiveAlpha() const {
  return color_.a * tint_.a * groupEffectAt(gameObject()).alpha;
}

Color Graphic::drawColor(float groupAlpha) const {
  Color c = color_ * tint_;
  c.a *= groupAlpha;
  return c;
}

bool Graphic::hitsPoint(Vec2 canvasPoint) const { return gameObject().containsCanvasPoint(canvasPoint); }

DrawItem Graphic::newItem(const DrawContext& context) const {
  DrawItem item;
  item.source = &gameObject();
  item.clip = context.clip;
  // Compared by pointer: the shared default stays null in the item.
  if (const auto& drawn = material.forRendering(gameObject()); drawn != Material::defaultUi()) item.material = drawn;
  return item;
}

}  // namespace engine
