/*
 * Keeps one AppManager alive across scene loads and has it register the common sounds. awake
 * settles which object is the instance; start and InitAppData both end in RegisterCommonSounds,
 * which needs an AudioManager to exist by then.
 */
#include "game/app/AppManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioName.h"

namespace game {

void AppManager::awake() {
  engine::Log::setDiagnosticsPrinted(false);
  if (AppManagerInstance && AppManagerInstance.get() != this) {
    gameObject().destroy();
    // Returning here keeps a duplicate from replacing the instance or being kept across loads.
    return;
  }
  AppManagerInstance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AppManager::start() {
  appgamemode = enumGameMode::MainStory;
  RegisterCommonSounds();
}

void AppManager::InitAppData() { RegisterCommonSounds(); }

void AppManager::RegisterCommonSounds() {
  AudioManager* audio = AudioManager::instance();
  if (!audio) {
    engine::Log::error("audio", "AppManager: no AudioManager to register the common sounds with");
    return;
  }
  for (std::string_view name : AudioName::All) {
    audio->SetSoundData(std::string(name), enumSoundType::SE, 1.0f, false, true);
  }
}

}  // namespace game
