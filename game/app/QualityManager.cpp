/*
 * Requests the frame rate and vertical sync on awake, then sizes the window on desktop builds.
 */
#include "game/app/QualityManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace game {

void QualityManager::awake() {
  engine().platform().setTargetFrameRate(kTargetFrameRate);
  engine().platform().setVSyncCount(kVSyncCount);
  DisplaySetting();
}

void QualityManager::DisplaySetting() {
  if (!IsDesktopPlayer() || !AutoDisplaySetting) return;
  engine().platform().setWindowSize(kWindowWidth, kWindowHeight, false);
}

// Decided at compile time. Android compilers define __linux__ too, so Android has to be tested
// first.
bool QualityManager::IsDesktopPlayer() {
#if defined(__ANDROID__)
  return false;
#elif defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
  return true;
#else
  return false;
#endif
}

}  // namespace game
