#pragma once
// Lets a scroll view scroll in a direction only while its content overflows
// the viewport that way (where a scroll bar would show). When the allowance
// of a direction changes, its "fixed" flag becomes the opposite and that
// direction's hook runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ScrollViewController : public engine::Component {
 public:
  // The scroll view (its ScrollList); none: this object's.
  engine::Ref<engine::GameObject> scrollView;
  bool EnableHorizontal = true;
  bool EnableVertical = true;

  // Called when the layout may have changed.
  void ScrollFieldFixed();
  bool GetVerticalFixed() const { return verticalFixed_; }
  bool GetHorizontalFixed() const { return horizontalFixed_; }

 protected:
  virtual void ScrollFieldFixed_Horizontal() {}
  virtual void ScrollFieldFixed_Vertical() {}

 private:
  bool verticalFixed_ = false;
  bool horizontalFixed_ = false;
};

}  // namespace game
