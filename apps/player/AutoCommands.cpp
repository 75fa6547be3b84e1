// The walkthrough commands of the talk window's speed and skip controls:
//
//   speed N            taps the speed button N (0, 1, 2 or 9) of the scene
//   hold-skip SECONDS  holds the skip button down for that long, then lets go
//
// Both press through the normal hit testing, so a button that a player
// could not reach (hidden, covered) fails and names what took the pointer.
#include "apps/player/AutoCommands.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/stage/hints/skipManager.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponent.h"

namespace player {

namespace {

// The format must consume exactly one double. The result is cut at 31 characters. With "%.3f",
// 0.05 becomes "0.050".
std::string number(double value, const char* format) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Looks the talk engine up afresh for each command, by object name and then by component. It gives
// null when either is missing, and the callers turn that into a failed step.
game::TalkManager* talkEngine(engine::Engine& e) {
  engine::GameObject* object = e.find("SceneManager");
  return object ? object->getComponent<game::TalkManager>() : nullptr;
}

const char* modeName(game::enumTextAutoMode mode) {
  switch (mode) {
    case game::enumTextAutoMode::None: return "None";
    case game::enumTextAutoMode::Auto: return "Auto";
    case game::enumTextAutoMode::Auto2: return "Auto2";
    case game::enumTextAutoMode::Skip: return "Skip";
  }
  // Reached only by a value outside the four enumerators; leaving out a default lets the compiler
  // warn when a new mode is not handled above.
  return "None";
}

// "mode Auto, 0.050 s per character": what the speed buttons set.
std::string speedText(game::TalkManager& talk) {
  std::string text = std::string("mode ") + modeName(talk.autoSkip().AutoMode());
  // The speed is optional in the report: without a label, or with a label that has no typewriter
  // beside it, the text ends after the mode.
  if (engine::Label* label = talk.text.get()) {
    if (auto* typewriter = label->gameObject().getComponent<game::TypeTextComponent>()) {
      text += ", " + number(typewriter->_defaultSpeed, "%.3f") + " s per character";
    }
  }
  return text;
}

// The button whose click sends Call_TextAuto with `speed`, searched in the
// loaded scenes' objects.
engine::GameObject* findSpeedButton(engine::GameObject& object, int speed) {
  // Depth first, an object before its children, so the first match in tree order wins. Whether the
  // button is shown is not tested here; pressSpeed leaves that to the aim, which can then say what
  // is wrong.
  if (auto* button = object.getComponent<engine::Button>()) {
    for (const engine::Button::Binding& binding : button->clickBindings) {
      // get_if gives null when the binding carries another type of argument, so a text "1" does
      // not match speed 1.
      const int* arg = std::get_if<int>(&binding.arg);
      if (binding.message == "Call_TextAuto" && arg && *arg == speed) return &object;
    }
  }
  for (engine::GameObject* child : object.children()) {
    if (engine::GameObject* found = findSpeedButton(*child, speed)) return found;
  }
  return nullptr;
}

// Covers only the active scene, root by root, and stops at the first match.
engine::GameObject* findSpeedButton(engine::Engine& e, int speed) {
  for (engine::GameObject* root : e.activeScene().roots()) {
    if (engine::GameObject* found = findSpeedButton(*root, speed)) return found;
  }
  return nullptr;
}

// Checks from the cheapest cause to the most specific, so the failure names the first thing
// missing: the number, the talk engine, the button, then the aim. The mode is read after the tap,
// so the step reports the state the tap led to and not merely the button pressed.
StepResult pressSpeed(Walkthrough& w, const WalkCommand& c) {
  auto speed = parseWalkNumber<int>(c.arg(0));
  if (!speed || (*speed != 0 && *speed != 1 && *speed != 2 && *speed != 9)) {
    return StepResult::fail("N must be a speed button 0, 1, 2 or 9, found " + inQuotes(c.arg(0)));
  }
  game::TalkManager* talk = talkEngine(w.engine());
  if (!talk) return StepResult::fail("no game scene is running (no SceneManager with a talk engine)");
  engine::GameObject* button = findSpeedButton(w.engine(), *speed);
  if (!button) {
    return StepResult::fail("the scene has no speed button " + c.arg(0) + " (no button sends Call_TextAuto " +
                            c.arg(0) + ")");
  }
  Aim aim = aimAt(w, *button);
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  return StepResult::pass(speedText(*talk));
}

// Unlike pressSpeed, this takes its button from the talk engine and not from a search of the
// scene. It insists on a skipManager, since a press on a button without one would pass without
// testing the hold.
StepResult holdSkip(Walkthrough& w, const WalkCommand& c) {
  auto seconds = parseWalkNumber<double>(c.arg(0));
  if (!seconds || *seconds <= 0) {
    return StepResult::fail("SECONDS must be a number of seconds > 0, found " + inQuotes(c.arg(0)));
  }
  game::TalkManager* talk = talkEngine(w.engine());
  if (!talk) return StepResult::fail("no game scene is running (no SceneManager with a talk engine)");
  engine::GameObject* button = talk->autoSkip().skipButton();
  if (!button) return StepResult::fail("the talk window has no skip button");
  if (!button->getComponent<game::skipManager>()) {
    return StepResult::fail("the skip button " + button->path() + " has no skipManager");
  }
  Aim aim = aimAt(w, *button);
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  // Rounds up to whole frames. The slack of 1e-6 absorbs division noise: at 60 frames a second,
  // 0.5 s gives 30 even if the quotient comes out a hair above it, while 0.51 s gives 30.6 and so
  // 31.
  const int frames = static_cast<int>(std::ceil(*seconds / Walkthrough::kFrameSeconds - 1e-6));
  // The point is aimed once and used for both press and release, so the pointer is let go where it
  // went down even if the button has moved since. The frames between them are the hold itself, and
  // the extra frame lets the game react to the release.
  w.engine().input().pointerDown(aim.point);
  w.stepFrames(frames);
  w.engine().input().pointerUp(aim.point);
  w.stepFrames(1);
  // Asked after the hold, because skipping may have brought the talk to its end, and then there is
  // no row to report.
  std::string where = talk->talking() ? "the talk " + inQuotes(talk->stTalkTagName) + " is at row " +
                                           std::to_string(talk->currentRow())
                                     : std::string("no talk runs");
  return StepResult::pass(std::to_string(frames) + " frames held; " + where);
}

}  // namespace

void addAutoCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("speed", pressSpeed, takes(1, "speed N"));
  walkthrough.addCommand("hold-skip", holdSkip, takes(1, "hold-skip SECONDS"));
}

}  // namespace player
