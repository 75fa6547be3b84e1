// Moves between rooms as a player makes them: the move bar's button opens
// the move menu, a page tab turns to the floor of the room, the room's tap
// area starts the move; a passage button of the move bar is tapped where it
// stands. Every tap goes through the normal hit testing, so a hidden tap
// area (the current room), a shown ray block or a closed menu fails the
// command and says why.
#include "apps/player/MoveCommands.h"

#include <string>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"

namespace player {

namespace {

// A path below the move bar, whereas the tab folder underneath is looked up below the move menu
// and is completed with a page name.
constexpr std::string_view kMoveButton = "moveset/moveBtn";
constexpr std::string_view kTabFolder = "tabs/tab_";

// What a move command needs from the running scene. The pointers are borrowed and looked up again
// for each command, as a scene change can end their objects. An empty problem means that the talk
// engine, its move menu and the stage are all present.
struct MoveScene {
  game::TalkManager* talk = nullptr;
  game::StageBase* stage = nullptr;
  std::string problem;
};

MoveScene moveScene(engine::Engine& e) {
  MoveScene scene;
  engine::GameObject* object = e.find("SceneManager");
  game::SM_Game* controller = object ? object->getComponent<game::SM_Game>() : nullptr;
  scene.talk = object ? object->getComponent<game::TalkManager>() : nullptr;
  scene.stage = controller ? controller->StageBase.get() : nullptr;
  // The first missing part decides the message, and talk comes first because the menu is reached
  // through it. A problem can therefore be set while talk is valid, which passage makes use of.
  if (!scene.talk) {
    scene.problem = "no game scene is running (scene " + inQuotes(e.activeScene().name()) +
                    " has no SceneManager with a talk engine)";
  } else if (!scene.talk->moveMenu().goMoveMenu) {
    scene.problem = "the talk engine has no move menu (goMoveMenu)";
  } else if (!scene.stage) {
    scene.problem = "no stage script is attached, so there is no view to move from";
  }
  return scene;
}

// Taps the object through the hit testing; "" when the tap was made.
std::string tapObject(Walkthrough& w, engine::GameObject* object, const std::string& what) {
  if (!object) return "there is no " + what;
  Aim aim = aimAt(w, *object);
  // An empty string stands for success in tapObject and openMenu alike, so callers treat any text
  // as the reason to stop.
  if (!aim.reaches()) return what + ": " + aim.problem();
  tapAt(w, aim.point);
  return "";
}

// A menu that is active itself but sits under a hidden parent counts as closed.
bool menuOpen(const game::TalkManager& talk) { return talk.moveMenu().goMoveMenu && talk.moveMenu().goMoveMenu->activeInHierarchy(); }

std::string openMenu(Walkthrough& w, const MoveScene& scene) {
  // Lets `move` follow `open move-menu` without tapping the button a second time.
  if (menuOpen(*scene.talk)) return "";
  engine::GameObject* bar = scene.talk->goMove.get();
  engine::GameObject* button = bar ? bar->find(kMoveButton) : nullptr;
  if (std::string problem = tapObject(w, button, "the move button " + std::string(kMoveButton)); !problem.empty()) {
    return problem;
  }
  // Reaching the button does not prove that the game reacted to it, so the menu's state is read
  // again after the tap.
  if (!menuOpen(*scene.talk)) return "the move button was tapped but the move menu did not open";
  return "";
}

StepResult openMoveMenu(Walkthrough& w, const WalkCommand&) {
  MoveScene scene = moveScene(w.engine());
  if (!scene.problem.empty()) return StepResult::fail(scene.problem);
  if (std::string problem = openMenu(w, scene); !problem.empty()) return StepResult::fail(problem);
  std::string room = scene.stage->chkBgGroupName("");
  return StepResult::pass("on page " + game::StageBase::chkMapGroup(room) + ", the cursor on " + inQuotes(room));
}

StepResult move(Walkthrough& w, const WalkCommand& c) {
  MoveScene scene = moveScene(w.engine());
  if (!scene.problem.empty()) return StepResult::fail(scene.problem);
  const std::string& view = c.arg(0);
  std::string room = scene.stage->chkBgGroupName(view);
  // The view leads to a room and the room to a page. Both are worked out before the menu is
  // opened, so a view outside every room fails without changing the screen.
  std::string page = game::StageBase::chkMapGroup(room);
  if (page.empty()) return StepResult::fail("the view " + inQuotes(view) + " lies in no room of the house");
  if (std::string problem = openMenu(w, scene); !problem.empty()) return StepResult::fail(problem);

  engine::GameObject* menu = scene.talk->moveMenu().goMoveMenu.get();
  engine::GameObject* pageObject = menu->findChild(page);
  if (!pageObject) return StepResult::fail("the move menu has no page " + inQuotes(page));
  // The menu is known to be open by now, so the page's own flag is enough to tell whether it is
  // showing; a page already showing needs no tab tap.
  if (!pageObject->activeSelf()) {
    std::string tab = std::string(kTabFolder) + page;
    if (std::string problem = tapObject(w, menu->find(tab), "the page tab " + tab); !problem.empty()) {
      return StepResult::fail(problem);
    }
  }
  // For page "p" and room "r" the path is "p/r/" followed by kRoomTapArea. If the tab tap did not
  // turn the page, this area is still hidden and the tap on it fails, so the page needs no check
  // of its own.
  std::string area = page + "/" + room + "/" + std::string(game::TalkMoveMenu::kRoomTapArea);
  if (std::string problem = tapObject(w, menu->find(area), "the tap area " + area); !problem.empty()) {
    return StepResult::fail(problem);
  }
  // Passes once the area has been tapped; the arrival in the room is not waited for or checked.
  return StepResult::pass("room " + inQuotes(room) + " on page " + page);
}

StepResult passage(Walkthrough& w, const WalkCommand& c) {
  MoveScene scene = moveScene(w.engine());
  // Tests talk and not the problem text, because a passage button needs neither the move menu nor
  // a stage script. When talk is null the problem is always filled in.
  if (!scene.talk) return StepResult::fail(scene.problem);
  engine::GameObject* bar = scene.talk->goMove.get();
  if (!bar) return StepResult::fail("the talk engine has no move bar (goMove)");
  const std::string& name = c.arg(0);
  if (std::string problem = tapObject(w, bar->findChild(name), "the passage button " + name); !problem.empty()) {
    return StepResult::fail(problem);
  }
  return StepResult::pass();
}

}  // namespace

void addMoveCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("open move-menu", openMoveMenu, takes(0, "open move-menu"));
  walkthrough.addCommand("move", move, takes(1, "move VIEW"));
  walkthrough.addCommand("passage", passage, takes(1, "passage BUTTON"));
}

}  // namespace player
