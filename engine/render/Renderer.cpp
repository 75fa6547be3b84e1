#include "engine/render/Renderer.h"

namespace engine {
Renderer::~Renderer() = default;
std::unique_ptr<Renderer> makeOffscreenRenderer() { return nullptr; }
}  // namespace engine
