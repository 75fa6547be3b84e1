#pragma once
// Tells code when the pointer goes down on this object: OnClickCallback
// receives the pointer event (nothing happens while it is not set).
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace game {

class ClickDetector : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ClickDetector";
  std::string_view typeName() const override { return kTypeName; }

  std::function<void(const engine::PointerEvent&)> OnClickCallback;

  void onPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace game
