/*
 * Plays a still as chains of timed steps, in two variants. In the first, messages arrive by name
 * in receive, which starts the talk, the jolts or the endless shifting of the mirror; each of
 * these arms its next step from inside a Wait callback. The second takes no messages and runs a
 * fixed sequence from its own start.
 */
#include "game/stage/scripts/still_event_26.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/AuthoredTween.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr int kJolts = 5;
constexpr double kJoltSeconds = 0.5;
constexpr double kTalkDelaySeconds = 0.5;
constexpr double kShiftPauseSeconds = 2.0;
constexpr double kShiftSettleSeconds = 0.5;
constexpr double kCrackSeconds = 2.0;
constexpr double kAlbumCloseSeconds = 1.0;

}  // namespace

void still_event_26::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
  // Registered once here because jolt only plays the sound.
  kit::registerSE("mikosi1");
}

bool still_event_26::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "AfterTalk") {
    AfterTalk();
    return true;
  }
  if (name == "effectJyouge") {
    effectJyouge();
    return true;
  }
  if (name == "setZurashi") {
    setZurashi();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

bool still_event_26::inGameScene() { return engine().activeScene().name() == "Game"; }

// The scene is tested after the wait, so the one active when the delay ends decides whether the
// talk starts.
void still_event_26::AfterTalk() {
  Wait(kTalkDelaySeconds, [this] {
    if (!inGameScene()) return;
    SM_Game* scene = GC_GameManager.get();
    if (!scene) return;
    if (TalkManager* t = scene->TalkManager.get()) {
      if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(true);
      t->stTalkTagName = "s9-e";
      t->ctrAdvTalk("s9-e", -1);
    }
    // Lifted even when there is no talk manager, so the block does not depend on the talk
    // starting.
    if (engine::GameObject* block = scene->goRayBloack.get()) block->setActive(false);
  });
}

void still_event_26::effectJyouge() { jolt(kJolts); }

// Counts down the jolts still to play. From 5, sounds fall at 0, 0.5, 1.0, 1.5 and 2.0 s; the call
// with 0 at 2.5 s ends the chain silently.
void still_event_26::jolt(int left) {
  if (left <= 0) return;
  kit::playSE("mikosi1");
  // The still's own "shake", not the mirror's tween of the same id.
  for (engine::AuthoredTween* tween : gameObject().getComponents<engine::AuthoredTween>()) {
    if (tween->id == "shake") tween->restartTween();
  }
  Wait(kJoltSeconds, [this, left] { jolt(left - 1); });
}

void still_event_26::setZurashi() {
  // Each round re-arms the next, so the loop ends with the still (its
  // waits die with it).
  Wait(kShiftPauseSeconds, [this] {
    // The shift gets 0.5 s before the shake starts on the same mirror.
    kit::restartTween(goImg7.get(), "zurasi");
    Wait(kShiftSettleSeconds, [this] {
      kit::restartTween(goImg7.get(), "shake");
      setZurashi();
    });
  });
}

void still_event_26_b::start() {
  kit::registerAndPlaySE("himei3");
  Wait(kCrackSeconds, [this] {
    kit::registerAndPlaySE("pashi");
    if (engine::GameObject* lines = gameObject().find("syuutyuu")) lines->setActive(true);
    Wait(kAlbumCloseSeconds, [this] {
      // The album is a screen above the stage scripts: it is reached by
      // its object's name, wherever the gallery placed it.
      for (engine::GameObject* object : engine().allObjects(false)) {
        if (object->name() == "ArtAlbum") {
          engine().send(*object, "PreviewClose", 0.0f);
          break;
        }
      }
    });
  });
}

}  // namespace game
