/*
 * Turns presses and releases of single keys into one string and compares it with a fixed code. A
 * PianoClick climbs its parents to reach the PianoManager, so the scene hierarchy alone joins the
 * two, and a key outside it still shows its pressed picture but makes no sound. Only a release
 * adds to the shared string kenbanAnswer.
 */
#include "game/stage/scripts/PianoManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/Stg_3_2.h"

namespace game {

void PianoManager::kenbanOn(engine::GameObject* key) {
  (void)key;
  kit::registerAndPlaySE("cos");
}

void PianoManager::kenbanOff(engine::GameObject* key) {
  if (!key) return;
  kenbanAnswer += key->name();
  // The right five stay in kenbanAnswer, so later digits make it longer than the code and check()
  // does not run again.
  if (kenbanAnswer.size() == kCode.size()) check();
}

void PianoManager::check() {
  if (kenbanAnswer == kCode) {
    engine::Log::info("piano", "correct!!");
    engine::GameObject* scene = engine().find("SceneManager");
    if (Stg_3_2* stage = scene ? scene->getComponent<Stg_3_2>() : nullptr) stage->pianoGimmikTrue();
    return;
  }
  engine::Log::info("piano", "daimet!!");
  kenbanAnswer.clear();
}

PianoManager* PianoClick::manager() {
  for (engine::GameObject* object = gameObject().parent(); object; object = object->parent()) {
    if (PianoManager* piano = object->getComponent<PianoManager>()) return piano;
  }
  return nullptr;
}

void PianoClick::kenbanOn() {
  if (engine::GameObject* down = goTarger1.get()) down->setActive(true);
}

void PianoClick::kenbanOff() {
  if (engine::GameObject* down = goTarger1.get()) down->setActive(false);
}

void PianoClick::onPointerDown(const engine::PointerEvent&) {
  bPressed = true;
  kenbanOn();
  if (PianoManager* piano = manager()) piano->kenbanOn(&gameObject());
}

void PianoClick::onPointerUp(const engine::PointerEvent&) {
  // A release without a press on this key adds no digit.
  if (!bPressed) return;
  bPressed = false;
  kenbanOff();
  if (PianoManager* piano = manager()) piano->kenbanOff(&gameObject());
}

}  // namespace game
