/*
 * Handles two messages sent by name: "ToriMove" replays the "down" tween on "bg05_tori", while
 * "AllStopTween" waits a second, then shows the talk window, starts the talk "s6" and switches
 * goRayBloack off.
 */
#include "game/stage/scripts/bg05.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr double kTalkAfterBowsSeconds = 1.0;

}  // namespace

void bg05::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
}

bool bg05::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "ToriMove") {
    ToriMove();
    return true;
  }
  if (name == "AllStopTween") {
    AllStopTween();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void bg05::ToriMove() { kit::restartTween(gameObject().find("bg05_tori"), "down"); }

void bg05::AllStopTween() {
  // Scene and talk manager are fetched when the second is over, so the null checks cover that
  // later moment.
  Wait(kTalkAfterBowsSeconds, [this] {
    SM_Game* scene = GC_GameManager.get();
    if (!scene) return;
    if (TalkManager* t = scene->TalkManager.get()) {
      if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(true);
      t->ctrAdvTalk("s6", -1);
    }
    // Kept outside the talk check, so the block goes even without a TalkManager.
    if (engine::GameObject* block = scene->goRayBloack.get()) block->setActive(false);
  });
}

}  // namespace game
