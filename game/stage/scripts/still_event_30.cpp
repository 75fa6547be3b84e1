/*
 * Plays a knife-throwing sequence and then destroys its own object. A flag on the stage object
 * picks the path: throwKnife steps through the three knives and hands over to bite for the impact
 * sounds, while throwOne handles a single knife.
 */
#include "game/stage/scripts/still_event_30.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/Stg_3_2.h"

namespace game {

namespace {

constexpr std::array<const char*, 3> kKnives{"houtyou1", "houtyou2", "houtyou3"};
constexpr double kStepSeconds = 0.5;
constexpr double kFlightSeconds = 0.75;

}  // namespace

void still_event_30::start() {
  const bool inGame = engine().activeScene().name() == "Game";
  if (inGame) {
    if (engine::GameObject* scene = engine().find("SceneManager")) stageBase = scene->getComponent<Stg_3_2>();
    if (engine::GameObject* moveset = engine().find("moveset")) moveset->setActive(false);
  }
  Stg_3_2* stage = stageBase.get();
  // Without a stage there is no flag to read, so the full sequence plays.
  if (stage && stage->bFirstStillShow) {
    throwOne();
    return;
  }
  // Kept on the stage because this object is destroyed after each showing.
  if (stage) stage->bFirstStillShow = true;
  kit::registerSE("syu1");
  kit::registerSE("dos1");
  Wait(kStepSeconds, [this] { throwKnife(0); });
}

// Knives start at 0.5, 1.0 and 1.5 s after start; index 3 at 2.0 s begins the impacts, which sound
// at 2.0, 2.5 and 3.0 s, and the still goes at 3.5 s.
void still_event_30::throwKnife(int index) {
  if (index >= static_cast<int>(kKnives.size())) {
    bite(static_cast<int>(kKnives.size()));
    return;
  }
  kit::playSE("syu1");
  kit::restartTween(gameObject().find(kKnives[index]), kKnives[index]);
  Wait(kStepSeconds, [this, index] { throwKnife(index + 1); });
}

void still_event_30::bite(int left) {
  if (left <= 0) {
    gameObject().destroy();
    return;
  }
  kit::playSE("dos1");
  Wait(kStepSeconds, [this, left] { bite(left - 1); });
}

void still_event_30::throwOne() {
  kit::registerSE("syu2");
  kit::registerSE("dos2");
  Wait(kStepSeconds, [this] {
    kit::playSE("syu2");
    kit::restartTween(gameObject().find(kKnives[0]), kKnives[0]);
    Wait(kFlightSeconds, [this] {
      kit::playSE("dos2");
      Wait(kStepSeconds, [this] { gameObject().destroy(); });
    });
  });
}

}  // namespace game
