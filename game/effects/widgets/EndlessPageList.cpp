#include "game/effects/widgets/EndlessPageList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollList.h"

namespace game {

namespace {

// The representative of `value` modulo `count` in 0 ... count - 1.
int wrap(int value, int count) {
  const int r = value % count;
  return r < 0 ? r + count : r;
}

}  // namespace

void EndlessPageList::Init(engine::ScrollList* list, float pageWidth) {
  engine::GameObject* content = list ? list->content.get() : nullptr;
  content_ = content;
  pageWidth_ = pageWidth;
  pages_.clear();
  slots_.clear();
  if (!content) return;
  list->movementType = engine::ScrollList::MovementType::Unrestricted;
  for (engine::GameObject* page : content->children()) pages_.emplace_back(page);
  origin_ = pages_.empty() ? engine::Vec2{} : pages_.front()->anchoredPosition();
  slots_.assign(pages_.size(), 0);
  for (size_t i = 0; i < pages_.size(); ++i) place(i, static_cast<int>(i));
  Recycle();
}

int EndlessPageList::FirstSlot() const {
  const engine::GameObject* content = content_.get();
  if (!content || pageWidth_ == 0 || pages_.empty()) return 0;
  // Page n lies under the view when the content stands at -n page widths.
  const float position = -content->anchoredPosition().x / pageWidth_;
  const int count = static_cast<int>(pages_.size());
  return static_cast<int>(std::floor(position)) - (count - 1) / 2;
}

void EndlessPageList::Recycle() {
  if (pages_.empty() || !content_) return;
  const int first = FirstSlot();
  const int count = static_cast<int>(pages_.size());
  for (size_t i = 0; i < pages_.size(); ++i) {
    // The one slot of the window whose page is this one.
    const int slot = first + wrap(static_cast<int>(i) - first, count);
    if (slot != slots_[i]) place(i, slot);
  }
}

void EndlessPageList::place(size_t page, int slot) {
  slots_[page] = slot;
  if (engine::GameObject* object = pages_[page].get()) {
    object->setAnchoredPosition({origin_.x + pageWidth_ * static_cast<float>(slot), origin_.y});
  }
}

}  // namespace game
