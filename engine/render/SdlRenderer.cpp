#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {

namespace {

const int kCanvasW = static_cast<int>(kCanvasWidth);
const int kCanvasH = static_cast<int>(kCanvasHeight);

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_Rect toPixels(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

SdlRenderer::~SdlRenderer() {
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
  r->videoStarted_ = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  r->window_ = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_RESIZABLE);
  if (!r->window_) {
    Log::error("render", std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateRenderer(r->window_, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, 0);
  if (!r->renderer_) {
    Log::error("render", std::string("no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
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
  return r;
}

// --- window ---

bool SdlRenderer::fullscreen() const {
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
  setFullscreen(fullscreen);
  if (!fullscreen) SDL_SetWindowSize(window_, width, height);
}

Vec2 SdlRenderer::windowSize() const {
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  return outputSize();
}

unsigned SdlRenderer::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

Vec2 SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  return {};
}

// --- drawing ---

void SdlRenderer::render(Engine& engine) { draw(collectDrawList(engine)); }

void SdlRenderer::draw(const DrawList& list) {
  if (!renderer_) return;
  drawList(list, Letterbox::fit(outputSize()));
  SDL_RenderPresent(renderer_);
  textures_->endFrame();
}

void SdlRenderer::drawList(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect canvas = toPixels(box.canvasArea());
  SDL_Rect currentClip = canvas;
  SDL_RenderSetClipRect(renderer_, &currentClip);

  std::vector<SDL_Vertex> vertices;
  for (const DrawItem& item : list) {
    SDL_Rect clip = item.clip ? intersect(canvas, toPixels(box.toOutput(*item.clip))) : canvas;
    if (clip.w <= 0 || clip.h <= 0) continue;
    if (!sameRect(clip, currentClip)) {
      currentClip = clip;
      SDL_RenderSetClipRect(renderer_, &currentClip);
    }
    vertices.clear();
    if (item.text) {
      const TextDraw& run = *item.text;
      SdlTextureCache::TextTexture t = textures_->text(run);
      if (!t.texture) continue;
      auto w = static_cast<float>(t.width), h = static_cast<float>(t.height);
      const Vec2 corners[4] = {run.topLeft, run.topLeft + Vec2{w, 0}, run.topLeft + Vec2{w, -h},
                               run.topLeft + Vec2{0, -h}};
      const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      SDL_Color color = toSdl(run.color);
      for (int k : {0, 1, 2, 0, 2, 3}) {
        Vec2 p = box.canvasToOutput(run.toCanvas.apply(corners[k]));
        vertices.push_back({{p.x, p.y}, color, {uvs[k].x, uvs[k].y}});
      }
      SDL_RenderGeometry(renderer_, t.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
      continue;
    }
    if (item.triangles.empty()) continue;
    SDL_Texture* texture = textures_->picture(item.picture);
    for (const DrawVertex& v : item.triangles) {
      Vec2 p = box.canvasToOutput(v.position);
      vertices.push_back({{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// --- capture ---

bool SdlRenderer::saveSurface(SDL_Surface* surface, const std::filesystem::path& png) {
  std::error_code ignored;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ignored);
  if (IMG_SavePNG(surface, png.string().c_str()) != 0) {
    Log::error("render", "screenshot " + png.string() + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::capture(Engine& engine, const std::filesystem::path& png) {
  if (!renderer_) return Renderer::capture(engine, png);
  if (window_) return captureWindow(engine, png);
  drawList(collectDrawList(engine), Letterbox::fit(outputSize()));
  SDL_RenderFlush(renderer_);
  textures_->endFrame();
  return saveSurface(surface_, png);
}

bool SdlRenderer::captureWindow(Engine& engine, const std::filesystem::path& png) {
  // Draw the canvas at its own size into a target texture and read it back,
  // so that a screenshot does not depend on the window's size.
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH);
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
    if (target) SDL_DestroyTexture(target);
    Log::error("render", "screenshot " + png.string() + " failed: " + SDL_GetError());
    return false;
  }
  drawList(collectDrawList(engine), Letterbox::fit({kCanvasWidth, kCanvasHeight}));
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32);
  bool read = pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  bool saved = read && saveSurface(pixels, png);
  if (!read) Log::error("render", "screenshot " + png.string() + " failed: " + SDL_GetError());
  if (pixels) SDL_FreeSurface(pixels);
  return saved;
}

}  // namespace engine
