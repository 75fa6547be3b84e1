/*
 * Answers "chkFire" by moving a single flame object onto the candle of the child on show, after
 * checking whether this chapter and stage allow it yet.
 */
#include "game/stage/scripts/candleMake.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/SM_Game.h"

namespace game {

bool candleMake::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "chkFire") {
    chkFire();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void candleMake::chkFire() {
  // Looked up on first use, as no start method fills it; a failed search is tried again on the
  // next message.
  if (!GC_GameManager) {
    if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
  }
  SM_Game* scene = GC_GameManager.get();
  AppManager* app = AppManager::instance();
  const int chapter = app ? app->iPlayingChap : 0;
  const bool waitsForLight = chapter == 1 || (chapter == 6 && app && app->iPlayingStg == 3);
  if (waitsForLight && !(scene && scene->bFireON)) return;
  engine::GameObject* flame = goCnadle.get();
  if (!flame) return;
  engine::GameObject* wick = nullptr;
  for (engine::GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    wick = child->find("candle");
    // Only the first active child counts: if it has no "candle", later children are not tried.
    break;
  }
  if (!wick) return;
  flame->setParent(wick, false);
  // Local values are relative to the parent, so they are set after the flame has moved to the
  // wick.
  flame->setLocalPosition({0, 0, 0});
  if (chapter == 5) flame->setLocalScale({2, 2, 0});
  flame->setActive(true);
}

}  // namespace game
