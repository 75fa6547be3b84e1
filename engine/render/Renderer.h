#pragma once
// Draws the object tree. (Filled in by the render module.)
#include <memory>

namespace engine {
class Engine;

class Renderer {
 public:
  virtual ~Renderer();
  // Draws every scene of the engine to the window or surface.
  virtual void render(Engine& engine) = 0;
};

// An offscreen renderer for headless runs (screenshots); null when SDL
// video cannot start.
std::unique_ptr<Renderer> makeOffscreenRenderer();
}  // namespace engine
