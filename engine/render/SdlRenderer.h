#pragma once
// The SDL2 renderer: draws the canvas (see Renderer.h) to a resizable
// window, scaled to fit with letterbox bars, or to an offscreen 1280 x 720
// surface (a software renderer; no vsync) for headless screenshots.
// A picture or text run whose quadrilateral is a rectangle of the output
// (turned, scaled and mirrored ones too) is one texture copy
// (SDL_RenderCopy, SDL_RenderCopyEx) with its colour as the texture's
// modulation; a plain rectangle is a fill; only radial fills and sheared
// pictures go to SDL_RenderGeometry as triangles. Whatever a later opaque
// rectangle hides entirely, and whatever would show no pixel, is not drawn.
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/ui/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class MaterialBakes;
class PictureData;
class TintVariants;
struct PreparedItem;

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void render(Engine& engine) override;
  bool capture(Engine& engine, const std::filesystem::path& png) override;
  // Draws a prepared list (tests and tools).
  void draw(const DrawList& list);

  // What the last frame sent to SDL.
  struct FrameStats {
    int copies = 0;     // texture copies
    int fills = 0;      // plain rectangles
    int triangles = 0;  // items drawn as triangles
    int hidden = 0;     // items skipped because a later opaque rectangle hides them
    int tinted = 0;     // copies drawn with a colour or alpha modulation
  };
  const FrameStats& lastFrame() const { return stats_; }
  // How many times a picture was rasterised again at its drawn size.
  int resizedRasters() const;

  bool hasWindow() const { return window_ != nullptr; }
  bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  // Resizes the window (not full screen afterwards unless asked).
  void setWindowSize(int width, int height, bool fullscreen);
  // The window's size in the units of its mouse events (the surface's size
  // offscreen), and the canvas placement in it.
  Vec2 windowSize() const;
  Letterbox letterbox() const { return Letterbox::fit(windowSize()); }
  Vec2 windowToCanvas(Vec2 windowPoint) const { return letterbox().outputToCanvas(windowPoint); }
  unsigned windowId() const;

 private:
  friend std::unique_ptr<SdlRenderer> makeWindowRenderer(std::string_view, int, int);
  friend std::unique_ptr<SdlRenderer> makeSdlOffscreenRenderer();
  SdlRenderer() = default;

  Vec2 outputSize() const;
  void drawList(const DrawList& list, const Letterbox& box);
  // False when the item draws nothing.
  bool prepareItem(const DrawItem& item, const Letterbox& box, PreparedItem& out, std::vector<SDL_Vertex>& vertices);
  // Marks the items that later opaque rectangles hide; returns how many.
  static int cullHidden(std::vector<PreparedItem>& items);
  void drawPrepared(const PreparedItem& item, const std::vector<SDL_Vertex>& vertices);
  // The texture of a run of text (its colour and outline in it) and the
  // corners, in output pixels, where it goes.
  SdlTextureCache::TextTexture textTexture(const TextDraw& run, const Letterbox& box, std::array<Vec2, 4>& corners);
  // Swaps a copy of a whole SVG picture drawn at another size than its
  // own for its raster at the drawn size, when the cache has one.
  void useDrawnSize(PreparedItem& item, const std::shared_ptr<PictureData>& picture, bool& opaque, TintVariants*& tints);
  // Swaps a copy's tinted texture for one with the tint baked in, when the
  // cache has one.
  void bakeTint(PreparedItem& item, TintVariants* tints);
  bool saveSurface(SDL_Surface* surface, const std::filesystem::path& png);
  bool captureWindow(Engine& engine, const std::filesystem::path& png);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  bool videoStarted_ = false;
  std::unique_ptr<SdlTextureCache> textures_;
  std::unique_ptr<MaterialBakes> bakes_;
  FrameStats stats_;
};

// A window of `width` x `height` (resizable); null, with a log line, when
// SDL video cannot start.
std::unique_ptr<SdlRenderer> makeWindowRenderer(std::string_view title, int width = 908, int height = 512);
// A renderer on an offscreen 1280 x 720 RGBA surface; null, with a log
// line, on failure.
std::unique_ptr<SdlRenderer> makeSdlOffscreenRenderer();

}  // namespace engine
