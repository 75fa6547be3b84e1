// The walkthrough commands of questions and the power gauge:
//
//   answer N                 taps the answer bar N (1 to 6) of the open question
//   expect question N        a question menu with N answers is open
//   expect gauge FILL        the damage bar's fill (SM_Game.goEXP)
//   expect gauge-back FILL   the fill of the bar behind it (SM_Game.goEXPhide)
//
// `answer` taps through the normal hit testing, so a bar a player could not
// reach (covered by the talk window, hidden) fails and names what took the
// pointer.
#include "apps/player/QuestionCommands.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"

namespace player {

namespace {

// Fills are compared to two decimals, as the gauge rounds them.
constexpr float kFillTolerance = 0.005f;

std::string fillText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

struct Scene {
  game::SM_Game* controller = nullptr;
  game::TalkManager* talk = nullptr;
};

Scene gameScene(engine::Engine& e) {
  Scene scene;
  if (engine::GameObject* object = e.find("SceneManager")) {
    scene.controller = object->getComponent<game::SM_Game>();
    scene.talk = object->getComponent<game::TalkManager>();
  }
  return scene;
}

std::string noGameScene() { return "no game scene is running (no SceneManager with a talk engine)"; }

// The bars of the open menu that are shown.
int shownAnswers(engine::GameObject& menu) {
  int shown = 0;
  for (int i = 1; i <= game::TalkQuestions::kAnswerBars; ++i) {
    engine::GameObject* bar = menu.find("Ans" + std::to_string(i));
    shown += bar && bar->activeSelf();
  }
  return shown;
}

StepResult answer(Walkthrough& w, const WalkCommand& c) {
  auto number = parseWalkNumber<int>(c.arg(0));
  if (!number || *number < 1 || *number > game::TalkQuestions::kAnswerBars) {
    return StepResult::fail("N must be an answer number 1 to 6, found " + inQuotes(c.arg(0)));
  }
  Scene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene());
  engine::GameObject* menu = scene.talk->questions().goQuestionMenu();
  if (!menu) return StepResult::fail("no question is open");
  const std::string name = "Ans" + std::to_string(*number);
  engine::GameObject* bar = menu->find(name);
  engine::GameObject* button = bar ? bar->find(name) : nullptr;
  if (!button) return StepResult::fail("the question menu has no button " + name + "/" + name);
  if (!bar->activeSelf()) {
    return StepResult::fail("answer " + c.arg(0) + " is not shown (the question has " +
                            std::to_string(shownAnswers(*menu)) + " answers)");
  }
  Aim aim = aimAt(w, *button);
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  return StepResult::pass();
}

StepResult expectQuestion(Walkthrough& w, const WalkCommand& c) {
  auto expected = parseWalkNumber<int>(c.arg(0));
  if (!expected || *expected < 1) return StepResult::fail("N must be a whole number >= 1, found " + inQuotes(c.arg(0)));
  Scene scene = gameScene(w.engine());
  if (!scene.talk) return StepResult::fail(noGameScene());
  engine::GameObject* menu = scene.talk->questions().goQuestionMenu();
  if (!menu) return StepResult::fail("no question is open");
  const int shown = shownAnswers(*menu);
  if (shown != *expected) return StepResult::fail("the open question has " + std::to_string(shown) + " answers");
  return StepResult::pass();
}

StepResult expectFill(Walkthrough& w, const WalkCommand& c, bool back) {
  auto expected = parseWalkNumber<float>(c.arg(0));
  if (!expected) return StepResult::fail("FILL must be a number, found " + inQuotes(c.arg(0)));
  Scene scene = gameScene(w.engine());
  if (!scene.controller) return StepResult::fail(noGameScene());
  engine::Image* gauge = back ? scene.controller->goEXPhide.get() : scene.controller->goEXP.get();
  const char* name = back ? "goEXPhide" : "goEXP";
  if (!gauge) return StepResult::fail(std::string("the scene sets no gauge ") + name);
  // Written so that a fill that is not a number (NaN) fails too.
  if (!(std::fabs(gauge->fillAmount() - *expected) <= kFillTolerance)) {
    return StepResult::fail(std::string("the fill of ") + name + " is " + fillText(gauge->fillAmount()));
  }
  return StepResult::pass();
}

}  // namespace

void addQuestionCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("answer", answer, takes(1, "answer N", false));
  walkthrough.addCommand("expect question", expectQuestion, takes(1, "expect question N", true));
  walkthrough.addCommand(
      "expect gauge", [](Walkthrough& w, const WalkCommand& c) { return expectFill(w, c, false); },
      takes(1, "expect gauge FILL", true));
  walkthrough.addCommand(
      "expect gauge-back", [](Walkthrough& w, const WalkCommand& c) { return expectFill(w, c, true); },
      takes(1, "expect gauge-back FILL", true));
}

}  // namespace player
