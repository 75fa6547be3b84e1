/*
 * Plays out the result screen and leads on from it. On start it sounds the clear effect and picks
 * a picture from AppManager's chapter number; the buttons arrive as messages through receive and
 * either load a scene or share. Both handlers that read iPlayingChap check its range first, and
 * each accepts a different one.
 */
#include "game/screens/ResultManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/app/AppManager.h"
#include "game/app/SceneName.h"
#include "game/screens/ScreenSupport.h"
#include "game/services/SocialManager.h"

namespace game {

bool ResultManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<ResultManager> table{
      {"goNextStage", &ResultManager::goNextStage},
      {"goTitleScene", &ResultManager::goTitleScene},
      {"SNS", &ResultManager::SNS},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void ResultManager::start() {
  screens::PlaySE("clear");
  AppManager* app = AppManager::instance();
  // Without an AppManager this reads 0, which the range check rejects: the sound has played, but
  // the picture keeps its sprite.
  const int chapter = app ? app->iPlayingChap : 0;
  // The current stage has already moved on to the next chapter.
  if (chapter < 1 || chapter > 7) return;
  // With iPlayingChap 3 the chapter cleared is 2 and the sprite "Gallery/clear_cat_2"; the
  // accepted 1 to 7 give 0 to 6.
  const int cleared = chapter - 1;
  engine::Log::debug(screens::kChannel, std::to_string(cleared) + "章Done");
  engine::GameObject* picture = goClear.get();
  if (engine::Image* image = picture ? picture->getComponent<engine::Image>() : nullptr) {
    image->setSpritePath("Gallery/clear_cat_" + std::to_string(cleared));
  }
}

void ResultManager::goNextStage() { screens::LoadScene(SceneName::Game, kResultFade); }

void ResultManager::goTitleScene() { screens::LoadScene(SceneName::Title, kResultFade); }

void ResultManager::SNS() {
  AppManager* app = AppManager::instance();
  // The fallback is -1 rather than 0 because 0 is a valid share entry here.
  const int entry = app ? app->iPlayingChap : -1;
  if (entry < 0 || entry > 6) return;
  if (SocialManager* social = SocialManager::Instance()) {
    social->call_SNS(entry, "");
    return;
  }
  engine::Log::warning(screens::kChannel, "ResultManager: no SocialManager; share entry " + std::to_string(entry) +
                                              " is not shared");
}

}  // namespace game
