/*
 * Supplies what the platforms inherit: screen capture through an engine's renderer, the version,
 * and machine facts from system_info.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Renderer.h"

namespace engine {

Platform::~Platform() = default;

bool Platform::captureScreen(const std::filesystem::path& png) {
  // An attached engine wins over the current one. With neither, the renderer is null too, so the
  // check below also guards the later dereference of engine.
  Engine* engine = engine_ ? engine_ : Engine::current();
  Renderer* renderer = engine ? engine->renderer() : nullptr;
  if (!renderer) {
    Log::error("platform", "screen capture to " + png.string() + " failed: no renderer is available");
    return false;
  }
  return renderer->capture(*engine, png);
}

std::string Platform::version() const { return ASHWOOD_VERSION; }

std::string Platform::deviceModel() const { return system_info::deviceModel(); }

std::string Platform::osText() const { return system_info::osText(); }

}  // namespace engine
