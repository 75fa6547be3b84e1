#pragma once
// Drag helpers: uGUI_DragFront brings its object to the front of its
// siblings while pressed (and back to its place on release when asked);
// uGUI_DragMove moves its object with the pointer and lets the pointer
// reach what lies beneath while dragged.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace engine {
class Graphic;
}

namespace game {

class uGUI_DragFront : public engine::Component, public engine::PointerHandler {
 public:
  bool isRestoreIndex = false;
  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

 private:
  int index_ = 0;
};

class uGUI_DragMove : public engine::Component, public engine::PointerHandler {
 public:
  bool wantsDrag() const override { return true; }
  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;

 private:
  // The pictures that took hits before the drag, given them back after.
  std::vector<engine::Ref<engine::Graphic>> hitTargets_;
};

}  // namespace game
