#pragma once
// The endless list under a paged carousel. The content's children are the
// pages, laid one page width apart along x from where the first one stood.
// As the content moves, a page that falls out of the window of slots around
// the view is moved to the window's other end, so that slot n always shows
// page n modulo the page count: the list runs on without end with only the
// pages it was given, and no page is ever made. Having no ends, it frees the
// scroll list from keeping its content in bounds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollList;
}  // namespace engine

namespace game {

class EndlessPageList : public engine::Component {
 public:
  // Takes the scroll list's content's children, in order, as pages
  // `pageWidth` apart.
  void Init(engine::ScrollList* list, float pageWidth);
  // Puts every page in its slot for the content's present position.
  void Recycle();
  void lateUpdate() override { Recycle(); }

  // The slot the page lies in now (page order as at Init).
  int SlotOf(int page) const { return slots_.at(static_cast<size_t>(page)); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The first slot of the window: the slot under the content's position,
  // minus half the other pages, so that both neighbours of a view between
  // two slots are in place.
  int FirstSlot() const;

 private:
  void place(size_t page, int slot);

  engine::Ref<engine::GameObject> content_;
  std::vector<engine::Ref<engine::GameObject>> pages_;
  std::vector<int> slots_;
  engine::Vec2 origin_;  // the first page's position at Init: slot 0
  float pageWidth_ = 0;
};

}  // namespace game
