/*
 * Passes the number of a pressed speed button on to the scene's talk engine unchanged; what the
 * number means is decided there.
 */
#include "game/stage/hints/TalkSpeedButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/talk/TalkManager.h"

namespace game {

bool TalkSpeedButtons::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<TalkSpeedButtons> table{
      {"Call_TextAuto", &TalkSpeedButtons::Call_TextAuto},
  };
  return table.dispatch(*this, name, arg) || engine::Component::receive(name, arg);
}

void TalkSpeedButtons::Call_TextAuto(int speedButton) {
  // Searched at each press, so nothing is kept between scenes. Without a talk engine the press is
  // logged with its number and dropped.
  engine::GameObject* scene = engine().find("SceneManager");
  TalkManager* talk = scene ? scene->getComponent<TalkManager>() : nullptr;
  if (!talk) {
    engine::Log::error("talk", gameObject().path() + " ::: no talk engine on \"SceneManager\"; speed button " +
                                   std::to_string(speedButton) + " does nothing");
    return;
  }
  talk->Call_TextAuto(speedButton);
}

}  // namespace game
