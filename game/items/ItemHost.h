#pragma once
// What the item manager needs from the game scene above it: the talk engine
// that shows an item's text and holds the item window and the move bar, and
// the stage script that is told about close-ups, zoom views and failed
// combinations. Items sit below the talk engine and the stage, so they reach
// them through this interface instead of their headers: the game scene's
// controller implements it, and ItemManager holds that component as
// `GC_GameManager` (a HostRef, set in the scene or found on "SceneManager").
// Every operation does nothing (or answers null) when the part of the scene
// it needs is missing.
#include <string>

#include "game/scenario/CsvGrid.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemHost {
 public:
  virtual ~ItemHost() = default;

  // The item text table the scene read as it started; no rows when it had
  // none.
  virtual const CsvGrid& ItemTable() const = 0;
  // The panel close-ups and zoom views are placed under
  // (Panel_GameUIlMiddle).
  virtual engine::GameObject* ItemPanel() const = 0;

  // --- the talk engine ---
  // The item window (`goItemUI`): the item's text and its close button.
  virtual engine::GameObject* ItemWindow() const = 0;
  // Shows the item's name and text in the item window.
  virtual void ItemShowText(const std::string& id) = 0;
  // Ends the talk that handed an item over (`initTalk`).
  virtual void ItemEndTalk() = 0;
  // Shows or hides the move bar (`goMove`).
  virtual void ItemShowMoveBar(bool shown) = 0;
  // Starts the talk with that search tag.
  virtual void ItemStartTalk(const std::string& tag) = 0;

  // --- the stage ---
  // The overwrite object of the current view for an item: the child
  // view + "_" + id of the view's background when the view records such an
  // overwrite; null otherwise.
  virtual engine::GameObject* ItemViewOverwrite(const std::string& id) const = 0;
  // A close-up or zoom view was made (the stage hook `vir_setBgZmOpt`).
  virtual void ItemZoomMade(engine::GameObject* zoom) = 0;
  // A combination of two items failed (the stage hook
  // `vir_ctrlFailGouseiOpt`).
  virtual void ItemCombineFailed(const std::string& first, const std::string& second) = 0;
};

}  // namespace game
