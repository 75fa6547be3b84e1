#pragma once
// Callbacks added from code (a button's click actions, a slider's value
// listeners). Invoking works on a copy, so an action may add or remove
// actions, or destroy the owner's object, while the list runs.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

template <class... Args>
class ActionList {
 public:
  using Action = std::function<void(Args...)>;
  using Id = int;

  Id add(Action action) {
    Id id = nextId_++;
    actions_.emplace_back(id, std::move(action));
    return id;
  }
  void remove(Id id) {
    std::erase_if(actions_, [id](const auto& entry) { return entry.first == id; });
  }
  void clear() { actions_.clear(); }
  bool empty() const { return actions_.empty(); }
  size_t size() const { return actions_.size(); }

  // Each action runs guarded: a fault abandons that action only.
  void invoke(Args... args) const {
    auto snapshot = actions_;
    for (const auto& entry : snapshot) {
      const Action& action = entry.second;
      if (action) guarded("action", [&] { action(args...); });
    }
  }

 private:
  std::vector<std::pair<Id, Action>> actions_;
  Id nextId_ = 1;
};

}  // namespace engine
