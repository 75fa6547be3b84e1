/*
 * Returns process-wide state to its starting point by calling the reset of each class that holds
 * some. A new holder of such state needs its reset added here, or its values carry over into the
 * next session.
 */
#include "game/app/GameStatics.h"

#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/app/GlobalText.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"
#include "game/audio/AudioManager.h"

namespace game {

void resetGameStatics() {
  SceneLoadManager::ResetInstance();
  MainEventSystem::ResetStatics();
  NotificationCenter::ResetDefaultCenter();
  AppManager::ResetInstance();
  AudioManager::resetInstance();
  PPManager::resetInstance();
  GlobalData::ResetStatics();
  GlobalText::ResetStatics();
}

}  // namespace game
