#include "engine/tween/TweenManager.h"

namespace engine {
TweenManager::TweenManager(Engine& engine) : engine_(engine) {}
TweenManager::~TweenManager() = default;
void TweenManager::update(const Clock&) { (void)engine_; }
}  // namespace engine
