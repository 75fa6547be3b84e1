#pragma once
// The soft mask for drawings that carry their own materials (a model or an
// effect made of pictures) below a RectSoftAlphaMask. When it starts, it
// makes, for each picture below it (hidden ones too) whose material's
// shader has a " Soft Mask" variant, a copy of the material with that
// shader. Having made any, every frame and whenever it is switched on it
// writes the nearest mask's values into the copies and draws with them;
// switched off, or with no mask above, the drawings keep their own
// materials.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace game {

class RectSoftAlphaMask;

class SoftMaskModle : public engine::Component {
 public:
  std::string_view typeName() const override { return "SoftMaskModle"; }

  void start() override;
  void onEnable() override;
  void update() override { apply(); }
  void onDisable() override;

  // How many soft-mask copies it made.
  int copies() const { return copies_; }

 private:
  struct Drawing {
    engine::Ref<engine::Graphic> graphic;
    std::shared_ptr<engine::Material> own;
    std::shared_ptr<engine::Material> masked;  // null: no variant
  };
  void apply();
  void restore();

  std::vector<Drawing> drawings_;
  int copies_ = 0;
  bool started_ = false;
};

}  // namespace game
