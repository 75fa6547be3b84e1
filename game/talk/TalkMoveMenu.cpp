// The talk engine's move menu (a map of the house in four pages whose rooms
// are tapped to go there) and the passage buttons of the move bar. The moves
// themselves are the stage base's; the menu is put back in order and closed
// by the stage base while the screen is black.
#include "game/talk/TalkMoveMenu.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/app/ui/BtnMng.h"
#include "game/audio/AudioManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kMoveSound = "move";

std::string mapPageName(int number) { return "map_" + std::to_string(number); }

std::string passageButtonName(int number) { return "button_inside" + std::to_string(number); }

// The view's template, as the stage base builds it.
std::string viewTemplate(const std::string& view) { return "bg/" + view + "/" + view; }

}  // namespace

// Stair buttons share a sound with the one three numbers further on: 2 and 5, 3 and 6, 4 and 7.
// Other names, button_inside1 among them, give "" and execMove then plays nothing.
std::string TalkMoveMenu::passageSound(const std::string& button) {
  if (button.empty()) return std::string(kMoveSound);
  if (button == "button_inside3" || button == "button_inside6") return "kaidan1";
  if (button == "button_inside2" || button == "button_inside5") return "kaidan2";
  if (button == "button_inside4" || button == "button_inside7") return "kaidan3";
  return "";
}

// The stage knows which page a room lies on, so without a stage, or for a room it cannot place,
// the result is null as well.
engine::GameObject* TalkMoveMenu::moveMenuRoom(const std::string& room) const {
  engine::GameObject* menu = goMoveMenu.get();
  if (!menu || room.empty()) return nullptr;
  TalkStageHost* s = talk_.stage();
  std::string page = s ? s->mapPageOf(room) : "";
  if (page.empty()) return nullptr;
  return menu->find(page + "/" + room);
}

// --- opening and closing ---

void TalkMoveMenu::openMoveMenu() {
  engine::GameObject* menu = goMoveMenu.get();
  if (!menu) {
    engine::Log::error("talk", "openMoveMenu ::: TalkManager has no move menu (goMoveMenu)");
    return;
  }
  menu->setActive(true);
  // A menu opened again keeps one cursor.
  if (engine::GameObject* old = goCursor_.get()) old->destroy();
  goCursor_ = uGUITools::AddChildOriginal(talk_.engine(), menu, kCursorTemplate);

  TalkStageHost* s = talk_.stage();
  std::string room = s ? s->chkBgGroupName("") : "";
  std::string page = s ? s->mapPageOf(room) : "";
  // The order matters: initMap hides all pages, closeRoomsNotInPack sets tap areas and tabs from
  // the pack, and only then may closeOtherFloors and the current room's own settings follow. Run
  // earlier, they would be undone, because closeRoomsNotInPack switches tabs and tap areas back
  // on.
  initMap();
  closeRoomsNotInPack();
  if (page.empty()) {
    engine::Log::error("talk", "openMoveMenu ::: the current view \"" + (s ? s->currentViewName() : "") +
                                   "\" lies in no room of the house; no map page is shown");
    // No room to mark: the pages stay reachable through their tabs.
    if (engine::GameObject* cursor = goCursor_.get()) cursor->destroy();
    goCursor_ = nullptr;
    return;
  }
  closeOtherFloors(page);
  if (engine::GameObject* pageObject = menu->find(page)) pageObject->setActive(true);
  engine::GameObject* roomObject = moveMenuRoom(room);
  if (!roomObject) {
    engine::Log::error("talk", "openMoveMenu ::: the move menu has no room object \"" + page + "/" + room + "\"");
    return;
  }
  // The player is already in this room, so it cannot be tapped; initColider gives the area back
  // when the menu closes.
  if (engine::GameObject* col = roomObject->findChild(kRoomTapArea)) col->setActive(false);
  // The cursor was created under the menu itself and marks the room by becoming its child.
  if (engine::GameObject* cursor = goCursor_.get()) cursor->setParent(roomObject);
}

void TalkMoveMenu::initMap() {
  engine::GameObject* menu = goMoveMenu.get();
  if (!menu) return;
  for (int number = 1; number <= kMapPages; ++number) {
    std::string page = mapPageName(number);
    engine::GameObject* pageObject = menu->findChild(page);
    if (!pageObject) {
      engine::Log::error("talk", "initMap ::: the move menu has no map page \"" + page + "\"");
      // A missing page is logged and the remaining pages are still hidden.
      continue;
    }
    pageObject->setActive(false);
  }
}

void TalkMoveMenu::closeRoomsNotInPack() {
  engine::GameObject* menu = goMoveMenu.get();
  if (!menu) return;
  engine::ResourceStore& pack = talk_.engine().resources();
  for (int number = 1; number <= kMapPages; ++number) {
    const std::string page = mapPageName(number);
    engine::GameObject* pageObject = menu->findChild(page);
    if (!pageObject) continue;
    bool offered = false;
    for (engine::GameObject* room : pageObject->children()) {
      engine::GameObject* col = room->findChild(kRoomTapArea);
      auto* button = col ? col->getComponent<BtnMng>() : nullptr;
      // Only buttons that call "execMove" are judged. A room without such a button keeps its tap
      // area as it is and does not help its page keep the tab.
      if (!button || button->strFuncName != "execMove") continue;
      // The button's argument is the view name: "hall" is looked up as the template
      // "bg/hall/hall".
      const bool inPack = pack.exists(viewTemplate(button->String_Argument), engine::ResourceKind::Template);
      col->setActive(inPack);
      // One room found in the pack is enough to keep the page's tab.
      offered = offered || inPack;
    }
    if (engine::GameObject* tab = menu->find("tabs/tab_" + page)) tab->setActive(offered);
  }
}

// Only switches tabs off; the tab of the given page stays as closeRoomsNotInPack left it, hidden
// if that page has no room to offer.
void TalkMoveMenu::closeOtherFloors(const std::string& page) {
  engine::GameObject* menu = goMoveMenu.get();
  if (!menu) return;
  for (int number = 1; number <= kMapPages; ++number) {
    const std::string other = mapPageName(number);
    if (other == page) continue;
    if (engine::GameObject* tab = menu->find("tabs/tab_" + other)) tab->setActive(false);
  }
}

void TalkMoveMenu::showMapPage(const std::string& page) {
  engine::GameObject* menu = goMoveMenu.get();
  engine::GameObject* pageObject = menu ? menu->findChild(page) : nullptr;
  // Checked before initMap, so an unknown page name leaves the page now shown in place.
  if (!pageObject) {
    engine::Log::error("talk", "showMapPage ::: the move menu has no map page \"" + page + "\"");
    return;
  }
  initMap();
  pageObject->setActive(true);
}

// Acts on the room that is current at the moment of the call, so after a move it is the new room,
// not the one the menu was opened in. The next opening checks the area against the pack again.
void TalkMoveMenu::initColider() {
  TalkStageHost* s = talk_.stage();
  engine::GameObject* roomObject = s ? moveMenuRoom(s->chkBgGroupName("")) : nullptr;
  if (!roomObject) return;
  if (engine::GameObject* col = roomObject->findChild(kRoomTapArea)) col->setActive(true);
}

void TalkMoveMenu::closeMoveManu() {
  if (engine::GameObject* cursor = goCursor_.get()) cursor->destroy();
  // openMoveMenu makes a new cursor each time, so none is kept between openings.
  goCursor_ = nullptr;
  // The room just reached shows its tap area for the next opening.
  initColider();
  if (engine::GameObject* menu = goMoveMenu.get()) menu->setActive(false);
}

// --- going to a room ---

void TalkMoveMenu::execMove(const std::string& view) { execMove(view, ""); }

// A room tapped on the map comes with an empty button and gets the "move" sound; a passage button
// gets its stair sound or none. The passage buttons are hidden before the stage is asked for the
// move.
void TalkMoveMenu::execMove(const std::string& view, const std::string& button) {
  if (AudioManager* audio = AudioManager::instance()) {
    std::string sound = passageSound(button);
    if (button.empty()) audio->_SetData_SE(sound);
    if (!sound.empty()) audio->_Play(sound);
  }
  initInsideBtn();
  TalkStageHost* s = talk_.stage();
  if (!s) return;
  // enterRoomOf has to accept the view first; if it refuses, neither moveView nor execMoveOpt
  // runs.
  if (!s->enterRoomOf(view)) {
    engine::Log::error("talk", "execMove ::: the view \"" + view + "\" lies in no room of the house; no move");
    return;
  }
  s->moveView(view);
  s->execMoveOpt();
}

// Hides button_inside1 to button_inside7; a bar that lacks some of them is accepted without a log
// entry.
void TalkMoveMenu::initInsideBtn() {
  engine::GameObject* move = talk_.goMove.get();
  if (!move) return;
  for (int number = 1; number <= kPassageButtons; ++number) {
    if (engine::GameObject* button = move->findChild(passageButtonName(number))) button->setActive(false);
  }
}

void TalkMoveMenu::execMoveMessage(const engine::MessageArg& arg) {
  if (const auto* view = std::get_if<std::string>(&arg)) {
    execMove(*view);
    return;
  }
  const auto* parts = std::get_if<std::vector<std::string>>(&arg);
  // A list of one is a move without a button, the same as a plain string. ["cellar",
  // "button_inside4"] moves to "cellar" with the sound "kaidan3". An empty list or one of three or
  // more is logged and nothing moves.
  if (parts && (parts->size() == 1 || parts->size() == 2)) {
    execMove(parts->front(), parts->size() == 2 ? parts->back() : "");
    return;
  }
  engine::Log::error("talk", std::string("execMove ::: needs a view name or [view, button], not ") +
                                 engine::describeMessageArg(arg));
}

}  // namespace game
