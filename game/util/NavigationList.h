#pragma once
// A list with a cursor. Reading the index wraps it into the list (past the
// end: 0; below 0: the last) and keeps the corrected value; writing it
// calls ValueChangeDelegate with the item then under the cursor.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game::util {

template <class T>
class NavigationList {
 public:
  NavigationList() = default;
  explicit NavigationList(std::vector<T> items) : items_(std::move(items)) {}

  std::function<void(const T&)> ValueChangeDelegate;

  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

  int32_t CurrentIndex() {
    const auto count = static_cast<int32_t>(items_.size());
    if (_currentIndex >= count) _currentIndex = 0;
    if (_currentIndex < 0) _currentIndex = count - 1;
    return _currentIndex;
  }
  void SetCurrentIndex(int32_t index) {
    _currentIndex = index;
    if (ValueChangeDelegate) ValueChangeDelegate(Current());
  }
  const T& Current() {
    if (items_.empty()) throw std::out_of_range("the navigation list has no items");
    return items_[static_cast<size_t>(CurrentIndex())];
  }

  // Steps through the index writer: the callback runs.
  void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
  void MovePrevious() { SetCurrentIndex(CurrentIndex() - 1); }
  // Steps without the callback; returns the new current item.
  const T& NextItem() {
    _currentIndex = CurrentIndex() + 1;
    return Current();
  }
  const T& PreviousItem() {
    _currentIndex = CurrentIndex() - 1;
    return Current();
  }

 private:
  std::vector<T> items_;
  int32_t _currentIndex = 0;
};

}  // namespace game::util
