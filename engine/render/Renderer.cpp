/*
 * Supplies the base renderer's defaults: a capture that only logs an error and reports failure,
 * and an offscreen factory that forwards to SDL.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

Renderer::~Renderer() = default;

bool Renderer::capture(Engine&, const std::filesystem::path& png) {
  Log::error("render", "this renderer cannot capture frames (asked for " + png.string() + ")");
  return false;
}

std::unique_ptr<Renderer> makeOffscreenRenderer() { return makeSdlOffscreenRenderer(); }

}  // namespace engine
