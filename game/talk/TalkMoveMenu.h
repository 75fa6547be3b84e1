#pragma once
// The talk engine's move menu: a map of the house in four pages ("map_1" ..
// "map_4"), on each one object per room named as the room with its tap area
// "col", tapped to go there; and the passage buttons of the move bar. The
// moves themselves are the stage base's; the menu is put back in order and
// closed by the stage base while the screen is black.
//
// TalkManager owns one of these and forwards the messages of the scene's
// buttons ("openMoveMenu", "showMapPage", "closeMoveManu", "execMove").
#include <string>
#include <string_view>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class TalkManager;

class TalkMoveMenu {
 public:
  static constexpr std::string_view kCursorTemplate = "Game/cursorGroup";
  static constexpr std::string_view kRoomTapArea = "col";
  static constexpr int kMapPages = 4;
  static constexpr int kPassageButtons = 7;

  explicit TalkMoveMenu(TalkManager& talk) : talk_(talk) {}
  TalkMoveMenu(const TalkMoveMenu&) = delete;
  TalkMoveMenu& operator=(const TalkMoveMenu&) = delete;

  // --- scene objects (set by the scene template) ---
  engine::Ref<engine::GameObject> goMoveMenu;

  // The marker of the current room while the menu is open.
  engine::GameObject* cursor() const { return goCursor_.get(); }

  void openMoveMenu();
  void initMap();
  // A room whose view is not in the pack yet (its chapter is still to be
  // drawn) is not offered: its tap area is hidden, and a page with no room
  // to offer loses its tab. A tap would otherwise fade out to a view that
  // cannot be built.
  void closeRoomsNotInPack();
  // Other floors are reached by the passages a stage opens (the back stair,
  // the cellar trap, the attic hatch), never through the menu: only the tab
  // of the current room's floor stays, so the map cannot walk a player past
  // a stair the story has not opened yet.
  void closeOtherFloors(const std::string& page);
  // Shows one map page and hides the other three (the menu's page tabs).
  void showMapPage(const std::string& page);
  void initColider();
  void closeMoveManu();
  void execMove(const std::string& view);
  void execMove(const std::string& view, const std::string& button);
  void initInsideBtn();
  void chkAllowBg() {}
  // "execMove" by message: a view name, or [view, button].
  void execMoveMessage(const engine::MessageArg& arg);
  // The stair sound of a passage button: "move" for "" (no button), "" for
  // a button without one.
  static std::string passageSound(const std::string& button);
  // The object page/room of the move menu, null when the menu lacks it.
  engine::GameObject* moveMenuRoom(const std::string& room) const;

 private:
  TalkManager& talk_;
  engine::Ref<engine::GameObject> goCursor_;
};

}  // namespace game
