/*
 * Skips through the talk while the button is held: press and release only set a flag, and update
 * acts on it in each frame.
 */
#include "game/stage/hints/skipManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"

namespace game {

void skipManager::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
}

void skipManager::OnButtonDown() {
  engine::Log::debug("skip", "Down");
  buttonDownFlag = true;
}

void skipManager::OnButtonUp() {
  engine::Log::debug("skip", "Up");
  buttonDownFlag = false;
}

// A button disabled while pressed may get no release; without this it would still count as held
// when enabled again.
void skipManager::onDisable() {
  engine::Log::debug("skip", "Disible");
  buttonDownFlag = false;
}

void skipManager::onPointerDown(const engine::PointerEvent&) { OnButtonDown(); }
void skipManager::onPointerUp(const engine::PointerEvent&) { OnButtonUp(); }

void skipManager::update() {
  if (!buttonDownFlag) return;
  engine::Log::debug("skip", "Hold");
  SM_Game* game = GC_GameManager.get();
  if (!game) return;
  engine::GameObject* window = game->goTalkUI.get();
  TalkManager* talk = game->TalkManager.get();
  // Sends one window click per frame, and only while the talk window is visible.
  if (window && window->activeInHierarchy() && talk) talk->OnClickWindow();
}

}  // namespace game
