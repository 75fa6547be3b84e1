/*
 * A routine waits twice and raises a flag; update polls that flag and loads the next scene.
 */
#include "game/app/InitScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/app/SceneName.h"

namespace game {

void InitScene::start() { scheduler().start(scInit()); }

engine::Routine InitScene::scInit() {
  co_await engine::wait(kFirstWait);
  co_await engine::wait(kSecondWait);
  LoadDataFinished = true;
}

void InitScene::update() {
  if (!LoadDataFinished) return;
  // Lowered before the load so that a further update does not request it again.
  LoadDataFinished = false;
  engine().loadScene(std::string(SceneName::AtBuildIndex(1)));
}

}  // namespace game
