/*
 * Draws a list of items through SDL, to a window or to an offscreen surface. For each frame
 * drawList turns the items into PreparedItems with the help of the material baker and the texture
 * cache, cullHidden marks those lying under later opaque rectangles, and drawPrepared issues the
 * rest in list order. Prepared items hold plain texture pointers and offsets into one shared
 * vertex vector, so the caches' endFrame comes only after the drawing. An offscreen capture saves
 * the surface the software renderer paints into, while a window's capture redraws the frame into a
 * target texture and reads that back.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/MaterialBake.h"
#include "engine/render/RectCopy.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {

namespace {

const int kCanvasW = static_cast<int>(kCanvasWidth);
const int kCanvasH = static_cast<int>(kCanvasHeight);

// Clamping comes first so that a value outside 0..1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives lround(127.5) = 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Grows outward to whole pixels, so that a pixel touched only in part still counts: x = 10.2 with
// width 5.5 ends at 15.7 and becomes 10 to 16, width 6. The size never comes out negative.
SDL_Rect toPixels(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  // No overlap becomes a zero-sized rectangle, which drawList and cullHidden recognise by its
  // width and height.
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

SdlRenderer::~SdlRenderer() {
  // Textures belong to the renderer, and the renderer draws to the window or surface, so each goes
  // before what it depends on and video stops last. The null checks also let a factory that failed
  // halfway drop its unfinished object through here.
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlRenderer> makeWindowRenderer(std::string_view title, int width, int height) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error("render", std::string("no window: SDL video did not start: ") + SDL_GetError());
    return nullptr;
  }
  // Set only once the start has succeeded, so that the destructor's quit is matched by an init.
  r->videoStarted_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before the cache makes its
  // first one; "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  r->window_ = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_RESIZABLE);
  if (!r->window_) {
    Log::error("render", std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateRenderer(r->window_, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  // When no accelerated renderer with vsync and target textures is to be had, any driver SDL
  // offers will do.
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, 0);
  if (!r->renderer_) {
    Log::error("render", std::string("no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
  r->bakes_ = std::make_unique<MaterialBakes>();
  return r;
}

std::unique_ptr<SdlRenderer> makeSdlOffscreenRenderer() {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // A software renderer on a surface needs no video driver.
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32);
  if (!r->surface_) {
    Log::error("render", std::string("no offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) {
    Log::error("render", std::string("no offscreen renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
  r->bakes_ = std::make_unique<MaterialBakes>();
  return r;
}

// --- window ---

bool SdlRenderer::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of
  // full screen counts.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlRenderer::setFullscreen(bool on) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning("render", std::string("full screen could not be switched: ") + SDL_GetError());
  }
}

void SdlRenderer::setWindowSize(int width, int height, bool fullscreen) {
  if (!window_) return;
  // The mode changes before the size, so that the size is given to a window that has already left
  // full screen. On entering full screen, width and height are not used.
  setFullscreen(fullscreen);
  if (!fullscreen) SDL_SetWindowSize(window_, width, height);
}

// In the window's own units, which SDL keeps apart from the output pixels of outputSize; without a
// window the two are the same.
Vec2 SdlRenderer::windowSize() const {
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  return outputSize();
}

// SDL gives no window the id 0, so it can stand for "no window".
unsigned SdlRenderer::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

Vec2 SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  // The renderer's answer comes first because drawing is measured in its pixels; the surface's own
  // size serves only when that query fails.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  return {};
}

// --- drawing ---

int SdlRenderer::resizedRasters() const { return textures_ ? textures_->resizedRasters() : 0; }

void SdlRenderer::render(Engine& engine) { draw(collectDrawList(engine)); }

void SdlRenderer::draw(const DrawList& list) {
  if (!renderer_) return;
  drawList(list, Letterbox::fit(outputSize()));
  SDL_RenderPresent(renderer_);
  bakes_->endFrame();
  textures_->endFrame();
}

// A draw item made ready for SDL: one copy of a texture, one filled
// rectangle, or triangles (a radial fill, a sheared picture).
struct PreparedItem {
  enum class Kind { Copy, Fill, Triangles };
  Kind kind = Kind::Triangles;
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};   // a copy's texture pixels
  SDL_FRect dst{};  // a copy's or a fill's output pixels, before turning
  double angle = 0;
  int flip = SDL_FLIP_NONE;
  // A fill's colour, or the factors a copy's texture is multiplied by; white with full alpha
  // leaves the texture as it is. Triangles take their colours from the vertices instead.
  SDL_Color color{};
  bool blend = true;   // false: the copy replaces what lies under it
  bool covers = false; // every pixel of dst (within clip) is drawn opaque
  // cullHidden sets the width to 0 to mark an item that need not be drawn.
  SDL_Rect bounds{};   // output pixels it can touch
  SDL_Rect clip{};
  // The item's range in the vertex vector shared by the whole frame; an offset, because the vector
  // may move its storage while later items are added.
  size_t firstVertex = 0, vertexCount = 0;
};

namespace {

// Needs at least one point, since the first one starts the minimum and maximum.
SDL_Rect boundsOf(const Vec2* points, size_t count) {
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x), y0 = std::min(y0, points[i].y);
    x1 = std::max(x1, points[i].x), y1 = std::max(y1, points[i].y);
  }
  return toPixels({x0, y0, x1 - x0, y1 - y0});
}

// Shared edges count as inside, so a rectangle contains itself and an equal one on top can hide
// it.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

int area(const SDL_Rect& r) { return r.w * r.h; }

// Two triangles (a, b, c), (a, c, d) of one colour: the quadrilateral
// a b c d (see DrawList.h).
bool asQuad(const std::vector<DrawVertex>& t, std::array<Vec2, 4>& corners, std::array<Vec2, 4>& uvs) {
  if (t.size() != 6) return false;
  // Vertices 3 and 4 must repeat 0 and 2, which makes a-c the shared diagonal; the corners are
  // then vertices 0, 1, 2 and 5. Positions and texture coordinates are compared exactly, so a
  // nearly equal pair stays as triangles.
  if (!(t[3].position == t[0].position && t[3].uv == t[0].uv && t[4].position == t[2].position &&
        t[4].uv == t[2].uv)) {
    return false;
  }
  for (const DrawVertex& v : t) {
    // One copy or fill has a single colour, so a gradient across the vertices has to stay as
    // triangles.
    if (!(v.color == t[0].color)) return false;
  }
  const size_t order[4] = {0, 1, 2, 5};
  for (size_t k = 0; k < 4; ++k) {
    corners[k] = t[order[k]].position;
    uvs[k] = t[order[k]].uv;
  }
  return true;
}

// Sets `item` up as a copy of `texture` when the corners make a rectangle.
bool prepareCopy(PreparedItem& item, SDL_Texture* texture, int textureW, int textureH,
                 const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs) {
  std::optional<RectCopy> fit = fitRectCopy(corners, uvs);
  if (!fit) return false;
  Rect dst = fit->angle == 0 ? snapToPixels(fit->dst) : fit->dst;
  const auto tw = static_cast<float>(textureW), th = static_cast<float>(textureH);
  // Both edges are rounded and the size is their difference, so that neighbouring parts of one
  // texture share an edge. With a texture 64 wide, x = 0.25 and w = 0.5 give edges 16 and 48,
  // width 32.
  const long sx0 = std::lround(fit->src.x * tw), sy0 = std::lround(fit->src.y * th);
  const long sx1 = std::lround((fit->src.x + fit->src.w) * tw), sy1 = std::lround((fit->src.y + fit->src.h) * th);
  // Without a texture the same rectangle becomes a fill, and the source pixels worked out here go
  // unread.
  item.kind = texture ? PreparedItem::Kind::Copy : PreparedItem::Kind::Fill;
  item.texture = texture;
  item.src = {static_cast<int>(sx0), static_cast<int>(sy0), static_cast<int>(sx1 - sx0), static_cast<int>(sy1 - sy0)};
  item.dst = {dst.x, dst.y, dst.w, dst.h};
  item.angle = fit->angle;
  item.flip = (fit->flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (fit->flipVertical ? SDL_FLIP_VERTICAL : 0);
  // A plain colour turned off the axes has no fill of its own: triangles.
  if (!texture && item.angle != 0) return false;
  return true;
}

Tint tintOf(const SDL_Color& c) { return {c.r, c.g, c.b, c.a}; }

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// The outline's shifts in the run's own pixels. A run drawn pixel for
// pixel (the usual case) gets the shifts its copies would get when each
// is placed on whole pixels; one scaled or turned gets its canvas shifts
// taken back through the run's mapping. Nothing when the mapping is
// degenerate.
std::optional<OutlinePixels> outlinePixels(const TextOutline& outline, float scale, Vec2 origin, Vec2 alongU,
                                           Vec2 alongV) {
  OutlinePixels out;
  out.colour = tintOf(toSdl(outline.color));
  // True when one step along the run's x and one down its y each move exactly one output pixel
  // along the same axis, within the tolerance of near.
  const bool pixelForPixel = near(alongU, {1, 0}) && near(alongV, {0, 1});
  const float det = alongU.x * alongV.y - alongU.y * alongV.x;
  // The determinant is the output area of one run pixel; near zero the mapping cannot be inverted,
  // and the division below would blow up.
  if (std::fabs(det) < 1e-6f) return std::nullopt;
  const std::array<Vec2, 8> shifts = outline.shifts();
  for (size_t k = 0; k < shifts.size(); ++k) {
    const Vec2 o{shifts[k].x * scale, -shifts[k].y * scale};  // output pixels, y down
    if (pixelForPixel) {
      // Rounds the two places, not the shift: an origin at 10.4 shifted by 1.2 lands on
      // round(11.6) - round(10.4) = 2 pixels, where rounding 1.2 alone would give 1.
      out.shifts[k] = {static_cast<int>(std::round(origin.x + o.x) - std::round(origin.x)),
                       static_cast<int>(std::round(origin.y + o.y) - std::round(origin.y))};
    } else {
      // Solves o = u * alongU + v * alongV. With alongU (2, 0), alongV (0, 2) and o (2, 0), det is
      // 4 and u = 2 * 2 / 4 = 1: two output pixels are one pixel of the run.
      const float u = (o.x * alongV.y - o.y * alongV.x) / det, v = (alongU.x * o.y - alongU.y * o.x) / det;
      out.shifts[k] = {static_cast<int>(std::lround(u)), static_cast<int>(std::lround(v))};
    }
  }
  return out;
}

}  // namespace

SdlTextureCache::TextTexture SdlRenderer::textTexture(const TextDraw& run, const Letterbox& box,
                                                      std::array<Vec2, 4>& corners) {
  auto toOutput = [&](Vec2 local) { return box.canvasToOutput(run.toCanvas.apply(local)); };
  const Vec2 origin = toOutput(run.topLeft);
  std::optional<OutlinePixels> outline;
  // A fully transparent outline is treated as none, as is one whose mapping outlinePixels finds
  // degenerate.
  if (run.outline && run.outline->color.a > 0) {
    outline = outlinePixels(*run.outline, box.scale, origin, toOutput(run.topLeft + Vec2{1, 0}) - origin,
                            toOutput(run.topLeft + Vec2{0, -1}) - origin);
  }
  SdlTextureCache::TextTexture t = textures_->text(run, tintOf(toSdl(run.color)), outline ? &*outline : nullptr);
  // The corners are left untouched here, so a caller has to check the texture before reading them.
  if (!t.texture) return t;
  // Local space is y up; the texture's pixels are y down from its top-left.
  const Vec2 topLeft = run.topLeft + Vec2{static_cast<float>(-t.padLeft), static_cast<float>(t.padTop)};
  const auto w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  // Top-left, top-right, bottom-right, bottom-left: the order of the texture coordinates
  // prepareItem pairs them with. The padding has moved the top-left outward, so the text itself
  // stays at the run's place.
  const Vec2 local[4] = {topLeft, topLeft + Vec2{w, 0}, topLeft + Vec2{w, -h}, topLeft + Vec2{0, -h}};
  for (size_t k = 0; k < 4; ++k) corners[k] = toOutput(local[k]);
  return t;
}

// Swaps a scaled picture for a texture made at the size it is drawn, together with that texture's
// own opacity and tint variants, which the caller must use from then on. If the cache has none to
// give, the item keeps its scaled copy.
void SdlRenderer::useDrawnSize(PreparedItem& item, const std::shared_ptr<PictureData>& picture, bool& opaque,
                               TintVariants*& tints) {
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(item.texture, nullptr, nullptr, &textureW, &textureH);
  const bool whole = item.src.x == 0 && item.src.y == 0 && item.src.w == textureW && item.src.h == textureH;
  const int w = static_cast<int>(std::lround(item.dst.w)), h = static_cast<int>(std::lround(item.dst.h));
  // The replacement shows the entire picture, so an item showing only a part cannot use it; one
  // already drawn at texture size gains nothing.
  if (!whole || (w == textureW && h == textureH)) return;
  SdlTextureCache::PictureTexture sized = textures_->pictureAt(picture, w, h);
  if (!sized.texture) return;
  item.texture = sized.texture;
  item.src = {0, 0, w, h};
  opaque = sized.opaque;
  tints = sized.tints;
}

// Uses a texture with the colour already worked in, when the cache has one. The item's colour must
// then turn white, or drawPrepared would apply the tint a second time.
void SdlRenderer::bakeTint(PreparedItem& item, TintVariants* tints) {
  if (SDL_Texture* baked = textures_->tinted(tints, tintOf(item.color))) {
    item.texture = baked;
    item.color = {255, 255, 255, 255};
  }
}

void SdlRenderer::drawList(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The cleared black stays visible around this area, because every item's clip is cut down to it.
  const SDL_Rect canvas = toPixels(box.canvasArea());

  // Make every item ready, then drop those that a later opaque rectangle
  // hides, then draw the rest in order.
  std::vector<PreparedItem> items;
  items.reserve(list.size());
  std::vector<SDL_Vertex> vertices;
  for (const DrawItem& listed : list) {
    // A picture drawn with one of the engine's shaders is drawn baked.
    const std::optional<DrawItem> baked = bakes_->apply(listed);
    // The reference points into the local optional, so it holds for this turn of the loop only;
    // what outlives it is copied into prepared.
    const DrawItem& item = baked ? *baked : listed;
    PreparedItem prepared;
    prepared.clip = item.clip ? intersect(canvas, toPixels(box.toOutput(*item.clip))) : canvas;
    if (prepared.clip.w <= 0 || prepared.clip.h <= 0) continue;
    if (prepareItem(item, box, prepared, vertices)) items.push_back(prepared);
  }
  // Counts start afresh with each list: cullHidden supplies the hidden ones, drawPrepared adds the
  // others.
  stats_ = {};
  stats_.hidden = cullHidden(items);

  SDL_Rect currentClip = canvas;
  SDL_RenderSetClipRect(renderer_, &currentClip);
  for (const PreparedItem& item : items) {
    if (item.bounds.w <= 0) continue;  // culled
    if (!sameRect(item.clip, currentClip)) {
      currentClip = item.clip;
      SDL_RenderSetClipRect(renderer_, &currentClip);
    }
    drawPrepared(item, vertices);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Fills `out` for one item and appends vertices only when neither a copy nor a fill will do. False
// means there is nothing to draw, and the caller drops the item.
bool SdlRenderer::prepareItem(const DrawItem& item, const Letterbox& box, PreparedItem& out,
                              std::vector<SDL_Vertex>& vertices) {
  std::array<Vec2, 4> corners{}, uvs{};
  bool quad = true;
  SDL_Texture* texture = nullptr;
  int textureW = 1, textureH = 1;
  bool opaqueTexture = true;
  TintVariants* tints = nullptr;
  if (item.text) {
    const TextDraw& run = *item.text;
    SdlTextureCache::TextTexture t = textTexture(run, box, corners);
    if (!t.texture) return false;
    uvs = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    texture = t.texture;
    textureW = t.width;
    textureH = t.height;
    tints = t.tints;
    // Glyphs leave gaps, so a text is always blended and never hides what lies below it.
    opaqueTexture = false;
    // The texture carries the run's colour; only its alpha modulates it.
    out.color = {255, 255, 255, channel(run.color.a)};
  } else {
    if (item.triangles.empty()) return false;
    SdlTextureCache::PictureTexture t = textures_->picture(item.picture);
    if (t.invisible) return false;
    texture = t.texture;
    // A picture without a texture that is not marked invisible goes on as plain colour: size 1 x 1
    // and opaque, as set at the top.
    if (texture) {
      textureW = t.width;
      textureH = t.height;
      opaqueTexture = t.opaque;
      tints = t.tints;
    }
    out.color = toSdl(item.triangles.front().color);
    quad = asQuad(item.triangles, corners, uvs);
    // When asQuad has refused, these are only zeros or unused values; `quad` is then false and the
    // item's own triangles are read instead.
    for (Vec2& c : corners) c = box.canvasToOutput(c);
  }
  if (out.color.a == 0) return false;

  if (quad && prepareCopy(out, texture, textureW, textureH, corners, uvs)) {
    // A source narrower than half a pixel can round to nothing, for example edges 3.1 and 3.4 both
    // to 3, and such a copy is dropped.
    if (out.kind == PreparedItem::Kind::Copy && (out.src.w <= 0 || out.src.h <= 0)) return false;
    if (out.kind == PreparedItem::Kind::Copy && !item.text) useDrawnSize(out, item.picture, opaqueTexture, tints);
    // Settled after useDrawnSize, which may change the texture's opacity, and before bakeTint,
    // which resets the colour to white: a half-transparent item asked later would pass for opaque.
    const bool opaque = opaqueTexture && out.color.a == 255;
    if (out.kind == PreparedItem::Kind::Copy) bakeTint(out, tints);
    out.blend = !opaque;
    // A turned rectangle does not fill its bounds, so it may replace pixels without blending but
    // must not hide other items.
    out.covers = opaque && out.angle == 0;
    out.bounds = boundsOf(corners.data(), corners.size());
    // The snapped rectangle is exactly what gets painted. A corner at 10.6 would floor to 10
    // although the copy starts at 11, and cullHidden would take column 10 for covered.
    if (out.angle == 0) out.bounds = toPixels({out.dst.x, out.dst.y, out.dst.w, out.dst.h});
    return true;
  }

  // Triangles: the text's two, or the item's own.
  out.kind = PreparedItem::Kind::Triangles;
  // Set again, as prepareCopy may have filled in part of the item before it refused; the leftover
  // angle, flip and rectangles are not read for triangles.
  out.texture = texture;
  out.firstVertex = vertices.size();
  std::vector<Vec2> points;
  if (item.text) {
    // The two triangles (a, b, c) and (a, c, d), which meet along the diagonal a-c.
    for (int k : {0, 1, 2, 0, 2, 3}) {
      vertices.push_back({{corners[k].x, corners[k].y}, out.color, {uvs[k].x, uvs[k].y}});
      points.push_back(corners[k]);
    }
  } else {
    for (const DrawVertex& v : item.triangles) {
      Vec2 p = box.canvasToOutput(v.position);
      vertices.push_back({{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
      points.push_back(p);
    }
  }
  out.vertexCount = vertices.size() - out.firstVertex;
  out.bounds = boundsOf(points.data(), points.size());
  return true;
}

// Marks items instead of erasing them, which keeps the drawing order, and returns how many it
// marked. Items entirely outside their clip count too.
int SdlRenderer::cullHidden(std::vector<PreparedItem>& items) {
  // The largest opaque rectangles met so far, walking from the top down;
  // a few suffice for the full-screen pictures that hide most of a frame.
  constexpr size_t kCovers = 4;
  std::vector<SDL_Rect> covers;
  int culled = 0;
  for (size_t i = items.size(); i-- > 0;) {
    PreparedItem& item = items[i];
    const SDL_Rect shown = intersect(item.bounds, item.clip);
    bool hidden = shown.w <= 0 || shown.h <= 0;
    // One cover must hide the item alone: two opaque halves side by side do not hide a picture
    // that spans both. An item missed this way is merely drawn needlessly.
    for (const SDL_Rect& cover : covers) hidden = hidden || contains(cover, shown);
    if (hidden) {
      item.bounds.w = 0;
      ++culled;
      continue;
    }
    if (!item.covers) continue;
    // Only the clipped part is painted, so only that part can hide anything. The item's own test
    // came before this line, so it cannot hide itself.
    covers.push_back(shown);
    std::sort(covers.begin(), covers.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); });
    // Sorted largest first, the list loses its smallest cover when a fifth comes in.
    if (covers.size() > kCovers) covers.pop_back();
  }
  return culled;
}

void SdlRenderer::drawPrepared(const PreparedItem& item, const std::vector<SDL_Vertex>& vertices) {
  switch (item.kind) {
    case PreparedItem::Kind::Fill:
      ++stats_.fills;
      // An opaque fill writes its colour as it is: no blending per pixel.
      SDL_SetRenderDrawBlendMode(renderer_, item.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
      SDL_RenderFillRectF(renderer_, &item.dst);
      // Back to the blending mode set when the renderer was made, so that an opaque fill leaves no
      // changed state behind.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      break;
    case PreparedItem::Kind::Copy:
      ++stats_.copies;
      if (item.color.r != 255 || item.color.g != 255 || item.color.b != 255 || item.color.a != 255) ++stats_.tinted;
      // Colour, alpha and blend mode stay with a texture between draws, and several items may
      // share one, so all three are set before each copy.
      SDL_SetTextureColorMod(item.texture, item.color.r, item.color.g, item.color.b);
      SDL_SetTextureAlphaMod(item.texture, item.color.a);
      SDL_SetTextureBlendMode(item.texture, item.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      if (item.angle == 0 && item.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, item.texture, &item.src, &item.dst);
      } else {
        // The null centre makes SDL turn the copy about the middle of dst, as RectCopy's angle
        // expects, after the flips are applied.
        SDL_RenderCopyExF(renderer_, item.texture, &item.src, &item.dst, item.angle, nullptr,
                          static_cast<SDL_RendererFlip>(item.flip));
      }
      break;
    case PreparedItem::Kind::Triangles:
      ++stats_.triangles;
      if (item.texture) {
        // Geometry carries its colour in the vertices.
        SDL_SetTextureColorMod(item.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(item.texture, 255);
        SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
      }
      // With no index list, every three vertices in the range form one triangle.
      SDL_RenderGeometry(renderer_, item.texture, vertices.data() + item.firstVertex,
                         static_cast<int>(item.vertexCount), nullptr, 0);
      break;
  }
}

// --- capture ---

bool SdlRenderer::saveSurface(SDL_Surface* surface, const std::filesystem::path& png) {
  // The error can be ignored: if the folder is still missing, saving the PNG fails and is logged
  // below.
  std::error_code ignored;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ignored);
  if (IMG_SavePNG(surface, png.string().c_str()) != 0) {
    Log::error("render", "screenshot " + png.string() + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::capture(Engine& engine, const std::filesystem::path& png) {
  // Without a renderer the base class logs the failure and returns false.
  if (!renderer_) return Renderer::capture(engine, png);
  if (window_) return captureWindow(engine, png);
  drawList(collectDrawList(engine), Letterbox::fit(outputSize()));
  // SDL may still hold queued draw commands; they must reach the surface before its pixels are
  // saved directly.
  SDL_RenderFlush(renderer_);
  bakes_->endFrame();
  textures_->endFrame();
  return saveSurface(surface_, png);
}

bool SdlRenderer::captureWindow(Engine& engine, const std::filesystem::path& png) {
  // Draw the canvas at its own size into a target texture and read it back,
  // so that a screenshot does not depend on the window's size.
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH);
  // Drawing goes to the texture from here until the target is reset, so nothing of the capture
  // appears in the window.
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
    if (target) SDL_DestroyTexture(target);
    Log::error("render", "screenshot " + png.string() + " failed: " + SDL_GetError());
    return false;
  }
  drawList(collectDrawList(engine), Letterbox::fit({kCanvasWidth, kCanvasHeight}));
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32);
  // Reads from the current target, so it has to come before the reset to the window below.
  bool read = pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  bool saved = read && saveSurface(pixels, png);
  // Only a failed read is logged here, since saveSurface reports its own errors.
  if (!read) Log::error("render", "screenshot " + png.string() + " failed: " + SDL_GetError());
  if (pixels) SDL_FreeSurface(pixels);
  return saved;
}

}  // namespace engine
