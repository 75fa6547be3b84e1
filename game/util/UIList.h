#pragma once
// An interface list of cells made from one template under a grid object.
// Cells that are not needed are pooled (hidden) rather than destroyed, and
// the first pooled cell is shown again before a new one is made. A concrete
// list says how many cells it wants and fills each one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game::util {

class UIList : public engine::Component {
 public:
  static constexpr size_t kInitialCapacity = 10;

  UIList();

  // The template each cell is made from, and the grid that holds the cells.
  std::string cellTemplate;
  engine::Ref<engine::GameObject> grid;

  // Grows the cells to NumberOfCells() by adding, or shrinks them by pooling
  // the first cell repeatedly; then reloads.
  void Refresh();
  // Takes the first pooled cell (shown again) or makes a new one named
  // "Cell" + the number of cells before it.
  engine::GameObject* AddCell();
  // UpdateCell(i, cell i) for every cell, then UpdateCompleted().
  void ReloadCells();
  // Pools every cell.
  void RemoveAllCells();
  // Forgets both lists and destroys every object below the grid.
  void ClearAllCells();

  const std::vector<engine::Ref<engine::GameObject>>& cells() const { return cells_; }
  const std::vector<engine::Ref<engine::GameObject>>& pooledCells() const { return pooledCells_; }

 protected:
  virtual int NumberOfCells() const = 0;
  virtual void UpdateCell(int index, engine::GameObject& cell) = 0;
  virtual void UpdateCompleted() {}

 private:
  void poolFirstCell();

  // Cells destroyed from outside drop out of both lists.
  void forgetDestroyedCells();

  std::vector<engine::Ref<engine::GameObject>> cells_;
  std::vector<engine::Ref<engine::GameObject>> pooledCells_;
};

}  // namespace game::util
