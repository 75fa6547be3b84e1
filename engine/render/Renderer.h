#pragma once
// Draws the object tree: every scene in Engine::rootsInDrawOrder(), each
// subtree in pre-order, active objects only (see engine/ui/CanvasWalk.h).
// The SDL renderer (SdlRenderer.h) draws to a window or to an offscreen
// surface; headless runs get the offscreen one for screenshots.
#include <filesystem>
#include <memory>

namespace engine {
class Engine;

class Renderer {
 public:
  virtual ~Renderer();
  // Draws every scene of the engine to the window or surface.
  virtual void render(Engine& engine) = 0;
  // Draws the current frame at canvas size (1280 x 720) and writes it to a
  // PNG file. False, with a log line, when that cannot be done.
  virtual bool capture(Engine& engine, const std::filesystem::path& png);
};

// An offscreen renderer for headless runs (screenshots); null, with one
// log line, when SDL cannot make one.
std::unique_ptr<Renderer> makeOffscreenRenderer();
}  // namespace engine
