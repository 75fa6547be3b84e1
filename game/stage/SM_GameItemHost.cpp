// The game scene controller as the item manager's ItemHost: each operation
// passes the request on to the scene's talk engine or stage script, and does
// nothing when that part is missing.
#include "engine/core/GameObject.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"

namespace game {

engine::GameObject* SM_Game::ItemWindow() const { return TalkManager ? TalkManager->goItemUI.get() : nullptr; }

void SM_Game::ItemShowText(const std::string& id) {
  if (TalkManager) TalkManager->showItemText(id);
}

void SM_Game::ItemEndTalk() {
  if (TalkManager) TalkManager->initTalk();
}

void SM_Game::ItemShowMoveBar(bool shown) {
  engine::GameObject* bar = TalkManager ? TalkManager->goMove.get() : nullptr;
  if (bar) bar->setActive(shown);
}

void SM_Game::ItemStartTalk(const std::string& tag) {
  if (TalkManager) TalkManager->ctrAdvTalk(tag, -1);
}

engine::GameObject* SM_Game::ItemViewOverwrite(const std::string& id) const {
  game::StageBase* stage = StageBase.get();
  engine::GameObject* background = stage ? stage->goBackground.get() : nullptr;
  if (!background) return nullptr;
  const std::string name = stage->currentViewName() + "_" + id;
  return stage->dicBgOverWriteObj.count(name) ? background->find(name) : nullptr;
}

void SM_Game::ItemZoomMade(engine::GameObject* zoom) {
  if (StageBase) StageBase->setBgZmOptHub(zoom);
}

void SM_Game::ItemCombineFailed(const std::string& first, const std::string& second) {
  if (StageBase) StageBase->ctrlFailGouseiHub(first, second);
}

}  // namespace game
