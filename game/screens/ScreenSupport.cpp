/*
 * Wraps the audio manager, the scene loader and the alpha components so that screens can call them
 * without checking for null. The singletons are looked up on each call and nothing is kept here.
 */
#include "game/screens/ScreenSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "game/app/SceneLoadManager.h"
#include "game/audio/AudioManager.h"

namespace game::screens {

namespace {

// Returns null after logging, with `what` naming the sound that is lost.
AudioManager* audio(std::string_view what) {
  AudioManager* manager = AudioManager::instance();
  if (!manager) engine::Log::error(kChannel, "no AudioManager: " + std::string(what) + " is not played");
  return manager;
}

}  // namespace

void PlayBGM(std::string_view name) {
  if (AudioManager* manager = audio(name)) manager->_PlayBGM(std::string(name), "no", 0, 1);
}

void PlaySE(std::string_view name) {
  if (AudioManager* manager = audio(name)) {
    // The sound's data is set under its name before _Play asks for that same name.
    manager->_SetData_SE(std::string(name), 1, false, false);
    manager->_Play(std::string(name));
  }
}

void StopSound(std::string_view name) {
  // Asks for the instance directly instead of through audio(), so stopping without a manager logs
  // nothing.
  if (AudioManager* manager = AudioManager::instance()) manager->_Stop(std::string(name));
}

bool LoadScene(std::string_view scene, float waitSeconds) {
  SceneLoadManager* loader = SceneLoadManager::Instance();
  if (!loader) {
    engine::Log::error(kChannel, "no SceneLoadManager: the scene \"" + std::string(scene) + "\" is not loaded");
    return false;
  }
  loader->LoadScene(std::string(scene), waitSeconds);
  return true;
}

void SetAlpha(engine::GameObject& object, float alpha) {
  // The group wins when an object has both; with neither, nothing changes.
  if (auto* group = object.getComponent<engine::AlphaGroup>()) {
    group->setAlpha(alpha);
  } else if (auto* graphic = object.getComponent<engine::Graphic>()) {
    graphic->setAlpha(alpha);
  }
}

std::string SpriteNameOf(std::string_view path) {
  // "Title/title_bg2" has its slash at 5, so the result starts at 6: "title_bg2". A path without a
  // slash comes back whole.
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace game::screens
