#pragma once
// Marks an item object in a view template. With bAfterTalk set, taking the
// item from the view adds a follow-up talk ("s-" + item id) to the item
// window's close button.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class item01 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "item01";
  std::string_view typeName() const override { return kTypeName; }

  bool bAfterTalk = false;
};

}  // namespace game
