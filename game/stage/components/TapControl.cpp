/*
 * Shows or hides the game scene's ray block on messages sent by name. Both switches go through
 * rayBlock, which finds the block afresh and logs when there is none; the switch then changes
 * nothing.
 */
#include "game/stage/components/TapControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/SM_Game.h"

namespace game {

bool TapControl::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<TapControl> table{
      {"setTapOK", &TapControl::setTapOK},
      {"setTapNG", &TapControl::setTapNG},
  };
  // A name outside the table is offered to the base class, and its answer becomes the result.
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

engine::GameObject* TapControl::rayBlock() {
  engine::GameObject* scene = engine().find("SceneManager");
  SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
  // Each step yields null when the one before failed, so a single check covers a missing scene
  // object, controller or block.
  engine::GameObject* block = game ? game->goRayBloack.get() : nullptr;
  if (!block) {
    engine::Log::error("stage", "TapControl on " + gameObject().path() +
                                    ": no ray block (SM_Game.goRayBloack of \"SceneManager\")");
  }
  return block;
}

void TapControl::setTapOK() {
  if (engine::GameObject* block = rayBlock()) block->setActive(false);
}

void TapControl::setTapNG() {
  if (engine::GameObject* block = rayBlock()) block->setActive(true);
}

}  // namespace game
