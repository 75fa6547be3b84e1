#pragma once
// Base of everything that draws on the canvas (Image, Label). A Graphic has
// a colour (tweens animate it through ColorTarget), a tint that controls
// such as buttons multiply in without touching the colour, and a
// raycastTarget flag: only raycast targets are found by hit testing.
//
// Drawing: every frame the renderer walks the active objects in draw order
// and asks each enabled Graphic to append its primitives to a DrawList.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tweenable.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/MaterialState.h"

namespace engine {

// What the walk over the tree hands a Graphic while it draws.
struct DrawContext {
  float groupAlpha = 1;       // the product of the AlphaGroups above
  std::optional<Rect> clip;   // the masks above, as a canvas rectangle
};

class Graphic : public Component, public ColorTarget {
 public:
  Color color() const override { return color_; }
  void setColor(const Color& color) override { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }

  Color tint() const { return tint_; }
  void setTint(const Color& tint) { tint_ = tint; }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // The colour's alpha times the tint's alpha times every AlphaGroup alpha
  // up the tree (up to a group that ignores its parents).
  float effectiveAlpha() const;
  // The colour the vertices get: colour times tint, alpha times groups.
  Color drawColor(float groupAlpha) const;

  // Appends what this Graphic draws. Called for enabled Graphics of active
  // objects only.
  virtual void populate(DrawList& out, const DrawContext& context) = 0;
  // Whether a canvas point falls on this Graphic for hit testing (its rect
  // by default).
  virtual bool hitsPoint(Vec2 canvasPoint) const;

  // Its own material and the one it is drawn with (MaterialState.h).
  MaterialState material;

 protected:
  // A draw item for this Graphic with the walk's clip set.
  DrawItem newItem(const DrawContext& context) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
