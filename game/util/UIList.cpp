/*
 * Keeps the shown cells in cells_ and the hidden ones in pooledCells_, and moves them between the
 * two as the wanted number changes. Refresh settles the number first and then has ReloadCells fill
 * each cell by its index. The references can go empty when a cell is destroyed elsewhere, so both
 * lists are purged before they are counted or reused.
 */
#include "game/util/UIList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/util/uGUITools.h"

namespace game::util {

UIList::UIList() {
  cells_.reserve(kInitialCapacity);
  pooledCells_.reserve(kInitialCapacity);
}

void UIList::forgetDestroyedCells() {
  std::erase_if(cells_, [](const engine::Ref<engine::GameObject>& cell) { return !cell; });
  std::erase_if(pooledCells_, [](const engine::Ref<engine::GameObject>& cell) { return !cell; });
}

void UIList::Refresh() {
  forgetDestroyedCells();
  // A negative number counts as 0; cast to size_t unclamped, it would become a huge one.
  const size_t wanted = static_cast<size_t>(std::max(0, NumberOfCells()));
  while (cells_.size() < wanted) {
    // Without a new cell cells_ does not grow, so going on would loop forever.
    if (!AddCell()) break;
  }
  while (cells_.size() > wanted) poolFirstCell();
  ReloadCells();
}

engine::GameObject* UIList::AddCell() {
  engine::GameObject* parent = grid.get();
  engine::GameObject* cell = nullptr;
  forgetDestroyedCells();
  if (!pooledCells_.empty()) {
    cell = pooledCells_.front().get();
    pooledCells_.erase(pooledCells_.begin());
    cell->setActive(true);
  } else {
    if (cellTemplate.empty() || !parent) {
      engine::Log::error("ui", "UIList on \"" + gameObject().name() + "\" has no cell template or grid; no cell is made");
      return nullptr;
    }
    cell = uGUITools::AddChildOriginal(engine(), parent, cellTemplate);
    if (!cell) return nullptr;
  }
  cell->setName("Cell" + std::to_string(cells_.size()));
  // AddChildOriginal keeps the template's scale, so it is set to 1 here, for a reused cell too.
  cell->setLocalScale({1, 1, 1});
  cells_.push_back(cell);
  return cell;
}

void UIList::poolFirstCell() {
  engine::GameObject* cell = cells_.front().get();
  cells_.erase(cells_.begin());
  if (!cell) return;
  cell->setActive(false);
  pooledCells_.push_back(cell);
}

void UIList::ReloadCells() {
  forgetDestroyedCells();
  for (size_t i = 0; i < cells_.size(); ++i) {
    // Checked again because an UpdateCell may destroy a later cell while the loop runs.
    if (engine::GameObject* cell = cells_[i].get()) UpdateCell(static_cast<int>(i), *cell);
  }
  UpdateCompleted();
}

void UIList::RemoveAllCells() {
  while (!cells_.empty()) poolFirstCell();
}

void UIList::ClearAllCells() {
  cells_.clear();
  pooledCells_.clear();
  if (engine::GameObject* parent = grid.get()) {
    for (engine::GameObject* child : parent->children()) child->destroy();
  }
}

}  // namespace game::util
