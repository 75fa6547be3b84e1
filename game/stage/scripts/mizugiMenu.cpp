/*
 * Turns the first valid button choice into a delayed talk. receive routes the message to
 * selectQuestion, which locks the menu, plays its tween and waits before starting the talk and
 * destroying the menu.
 */
#include "game/stage/scripts/mizugiMenu.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void mizugiMenu::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
}

bool mizugiMenu::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<mizugiMenu> table{{"selectQuestion", &mizugiMenu::selectQuestion}};
  // Messages the table does not handle go on to the base class.
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void mizugiMenu::selectQuestion(int index) {
  if (index < 1 || index > kTheories) {
    engine::Log::error("stage", gameObject().path() + ": selectQuestion " + std::to_string(index) +
                                    " names no theory (1 to " + std::to_string(kTheories) + ")");
    return;
  }
  // The buttons stay on screen while the tween plays: a second tap changes
  // nothing.
  if (bSelected_) return;
  // Set only after the range check, so an invalid number does not use up the choice.
  bSelected_ = true;
  kit::restartTween(&gameObject(), "mizugi");
  // Theory numbers are one behind the talk tags, as "s1" is the talk before the menu: 1 gives
  // "s2", 3 gives "s4".
  const std::string talkTag = "s" + std::to_string(index + 1);
  Wait(kTalkWait, [this, talkTag] {
    SM_Game* scene = GC_GameManager.get();
    if (TalkManager* t = scene ? scene->TalkManager.get() : nullptr) t->ctrAdvTalk(talkTag, -1);
    // The menu goes even when no TalkManager was found.
    gameObject().destroy();
  });
}

}  // namespace game
