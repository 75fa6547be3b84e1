#include "engine/platform/Platform.h"

namespace engine {
Platform::~Platform() = default;
std::unique_ptr<Platform> makeHeadlessPlatform() { return std::make_unique<Platform>(); }
}  // namespace engine
