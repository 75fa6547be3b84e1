/*
 * Plays up to two throws, one per tap, each as a chain of timed steps: flight, strike, reel,
 * recovery. ctrlTap picks the toy and its markers, throwToy runs the chain, and the second throw
 * ends in startTalk. goTalk is another way to the same talk, bound to the current view.
 */
#include "game/stage/scripts/event57.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// A missing marker counts as (0, 0), so the path still has its three points.
engine::Vec3 markerAt(engine::GameObject* marker) {
  const engine::Vec2 at = marker ? marker->anchoredPosition() : engine::Vec2{};
  return {at.x, at.y, 0.0f};
}

}  // namespace

void event57::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
  kit::registerSE("buyo");
}

bool event57::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "ctrlTap") {
    ctrlTap();
    return true;
  }
  if (name == "goTalk") {
    goTalk();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void event57::ctrlTap() {
  if (!bFirstTap) {
    bFirstTap = true;
    throwToy("event57_1", path1.get(), kFirstPass, path1_1.get(), false);
  } else if (!bSecondTap) {
    bSecondTap = true;
    throwToy("event57_2", path2.get(), kSecondPass, path1_2.get(), true);
  }
}

void event57::throwToy(const char* toyName, engine::GameObject* from, engine::Vec2 pass, engine::GameObject* to,
                       bool last) {
  // A missing toy skips only the flight; the strike, the reel and the closing talk still follow.
  if (engine::GameObject* toy = gameObject().find(toyName)) {
    toy->setActive(true);
    engine().tweens().anchoredPath(*toy, {markerAt(from), {pass.x, pass.y, 0.0f}, markerAt(to)}, kFlightSeconds,
                                   engine::PathType::Linear);
  }
  // The waits are nested, so each begins when the one before has ended. Counted from the tap, the
  // strike comes at 0.5 s, the shake starts at 1.0 s as the flight ends, and Kunio's tween resumes
  // at 4.0 s, when the last throw also starts the talk.
  Wait(kStrikeSeconds, [this, last] {
    kit::playSE("buyo");
    kunioTween(false);
    Wait(kStrikeSeconds, [this, last] {
      if (engine::GameObject* kunio = gameObject().find("img")) {
        // Strength lies on x alone, so he sways sideways without moving up or down.
        engine().tweens().shakeAnchoredPosition(*kunio, kReelSeconds, engine::Vec3{kReelStrength, 0.0f, 0.0f});
      }
      Wait(kReelSeconds, [this, last] {
        kunioTween(true);
        if (last) startTalk();
      });
    });
  });
}

// Kunio's own tween (his slow advance down the corridor).
void event57::kunioTween(bool play) {
  engine::GameObject* kunio = gameObject().find("img");
  if (!kunio) return;
  // He may carry several authored tweens; all are paused or restarted together.
  for (engine::AuthoredTween* tween : kunio->getComponents<engine::AuthoredTween>()) {
    if (play) {
      tween->restartTween();
    } else {
      tween->pauseTween();
    }
  }
}

void event57::goTalk() {
  SM_Game* scene = GC_GameManager.get();
  StageBase* stage = scene ? scene->StageBase.get() : nullptr;
  // The message is ignored in other views, and also when the scene or stage cannot be found.
  if (stage && stage->currentViewName() == "bg02") startTalk();
}

void event57::startTalk() {
  SM_Game* scene = GC_GameManager.get();
  if (TalkManager* t = scene ? scene->TalkManager.get() : nullptr) {
    t->stTalkTagName = "s5";
    t->ctrAdvTalk("s5", -1);
  }
}

}  // namespace game
