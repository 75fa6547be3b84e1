#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

namespace {

// Maps fractions of the draw rect (0..1, y up) to canvas positions and
// picture coordinates.
struct QuadMapping {
  Rect rect;
  Affine2 toCanvas;
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
  Color color;

  DrawVertex at(Vec2 f) const {
    Vec2 local{rect.x + f.x * rect.w, rect.y + f.y * rect.h};
    return {toCanvas.apply(local), {u0 + f.x * (u1 - u0), vTop + (1 - f.y) * (vBottom - vTop)}, color};
  }
  void triangle(std::vector<DrawVertex>& out, Vec2 a, Vec2 b, Vec2 c) const {
    out.push_back(at(a));
    out.push_back(at(b));
    out.push_back(at(c));
  }
  // The part [x0, x1] x [y0, y1] of the rect, in fractions.
  void box(std::vector<DrawVertex>& out, float x0, float y0, float x1, float y1) const {
    triangle(out, {x0, y0}, {x1, y0}, {x1, y1});
    triangle(out, {x0, y0}, {x1, y1}, {x0, y1});
  }
};

float startAngle(int origin) {
  switch (origin) {
    case Image::kRadialRight: return 0;
    case Image::kRadialTop: return 90;
    case Image::kRadialLeft: return 180;
    default: return -90;  // bottom
  }
}

// The point where a ray from the centre at `degrees` leaves the unit
// square [-1, 1]^2, as a fraction of the rect. Angles are taken in the
// square, so a fill of 1/8 from the right reaches the top-right corner of
// any rect.
Vec2 squareEdgePoint(float degrees) {
  float rad = degrees * kPi / 180.0f;
  Vec2 d{std::cos(rad), std::sin(rad)};
  float t = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {(d.x * t + 1) / 2, (d.y * t + 1) / 2};
}

void radialFan(const QuadMapping& map, std::vector<DrawVertex>& out, float amount, int origin, bool clockwise) {
  float start = startAngle(origin);
  float sweep = amount * 360.0f;
  float direction = clockwise ? -1.0f : 1.0f;
  // Distances along the sweep at which the fan needs a vertex: the start,
  // every square corner passed, the end.
  std::vector<float> stops{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float d = std::fmod((corner - start) * direction + 720.0f, 360.0f);
    if (d > 0 && d < sweep) stops.push_back(d);
  }
  std::sort(stops.begin(), stops.end());
  stops.push_back(sweep);
  const Vec2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    map.triangle(out, centre, squareEdgePoint(start + direction * stops[i]),
                 squareEdgePoint(start + direction * stops[i + 1]));
  }
}

}  // namespace

std::shared_ptr<const Sprite> Image::sprite() {
  if (!resolvedPath_ || spritePath != *resolvedPath_) resolveSprite();
  return sprite_;
}

void Image::awake() {
  if (!resolvedPath_ && !checkNamedResource(*this, "sprite", kSpriteNaming, spritePath)) resolvedPath_ = spritePath;
}

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  spritePath = sprite_ ? sprite_->path : std::string{};
  resolvedPath_ = spritePath;
}

void Image::setSpritePath(std::string path) {
  // The old picture is let go at once, so that a release of unused
  // resources right after a change frees it.
  if (!resolvedPath_ || path != *resolvedPath_) {
    sprite_.reset();
    resolvedPath_.reset();
  }
  spritePath = std::move(path);
}

void Image::resolveSprite() {
  resolvedPath_ = spritePath;
  sprite_.reset();
  if (spritePath.empty()) return;
  ResourceStore& store = gameObject().engine().resources();
  // "atlas#cell" names one sprite of an atlas; anything else a picture.
  if (spritePath.find('#') != std::string::npos) {
    sprite_ = store.loadSpriteReference(spritePath);
  } else {
    sprite_ = store.loadSprite(spritePath, "Image on " + gameObject().path());
  }
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::setNativeSize() {
  if (auto s = sprite()) gameObject().setSize(s->size());
}

Rect Image::drawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite_ || sprite_->region.w <= 0 || sprite_->region.h <= 0 || rect.w <= 0 || rect.h <= 0) {
    return rect;
  }
  float spriteAspect = sprite_->region.w / sprite_->region.h;
  Vec2 pivot = gameObject().rect().pivot;
  Rect out = rect;
  if (rect.w / rect.h > spriteAspect) {
    out.w = rect.h * spriteAspect;
    out.x += (rect.w - out.w) * pivot.x;
  } else {
    out.h = rect.w / spriteAspect;
    out.y += (rect.h - out.h) * pivot.y;
  }
  return out;
}

void Image::populate(DrawList& out, const DrawContext& context) {
  Color color = drawColor(context.groupAlpha);
  if (color.a <= 0) return;
  std::shared_ptr<const Sprite> s = sprite();
  QuadMapping map;
  map.rect = drawRect(gameObject().localRect());
  map.toCanvas = gameObject().worldMatrix();
  map.color = color;
  // A named picture that did not load draws nothing (its load logged why);
  // only an image without a picture is a plain coloured rectangle.
  if (!s && !spritePath.empty()) return;
  DrawItem item = newItem(context);
  if (s && s->picture && s->picture->width() > 0 && s->picture->height() > 0) {
    auto w = static_cast<float>(s->picture->width());
    auto h = static_cast<float>(s->picture->height());
    map.u0 = s->region.x / w;
    map.u1 = (s->region.x + s->region.w) / w;
    map.vTop = s->region.y / h;
    map.vBottom = (s->region.y + s->region.h) / h;
    item.picture = s->picture;
  }

  float amount = type == Type::Filled ? fillAmount_ : 1.0f;
  if (amount <= 0) return;
  if (amount >= 1) {
    map.box(item.triangles, 0, 0, 1, 1);
  } else if (fillMethod == FillMethod::Horizontal) {
    bool fromRight = fillOrigin == kOriginRight;
    map.box(item.triangles, fromRight ? 1 - amount : 0, 0, fromRight ? 1 : amount, 1);
  } else if (fillMethod == FillMethod::Vertical) {
    bool fromTop = fillOrigin == kOriginTop;
    map.box(item.triangles, 0, fromTop ? 1 - amount : 0, 1, fromTop ? 1 : amount);
  } else {
    radialFan(map, item.triangles, amount, fillOrigin, fillClockwise);
  }
  out.push_back(std::move(item));
}

}  // namespace engine
