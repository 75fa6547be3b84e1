#pragma once
// A soft-edged rectangular mask: the pictures below it show only inside its
// rectangle, their alpha falling to 0 across a soft border inside it.
//
// It works through materials: when switched on it gives every picture below
// it (not its own object's) an AlphaMaskMaterial that follows it, and marks
// the pictures' materials for rebuilding; asked for its replacement of a
// picture's material, it answers with a soft-mask material of its own (one
// for normal pictures, one for grey ones, each made once). Every frame in
// which its rectangle on the canvas or its border widths changed, it writes
// the mask's values into those materials: "_Min" and "_Max", the corners of
// the canvas-aligned box around its four corners, and "_SoftEdge", the
// border widths scaled as the box is to its own rectangle.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace game {

class RectSoftAlphaMask : public engine::Component {
 public:
  // The values a soft-mask material reads (engine/ui/Material.h).
  struct Parameters {
    engine::ShaderVector min{};
    engine::ShaderVector max{};
    engine::ShaderVector softEdge{};
    bool operator==(const Parameters&) const = default;
  };

  std::string_view typeName() const override { return "RectSoftAlphaMask"; }

  // Widths of the soft border in the rectangle's own units: left, bottom,
  // right, top.
  engine::ShaderVector SoftEdge{10, 10, 10, 10};
  // The replacements made so far: for pictures of the default material and
  // for "UI/Default Grey" ones.
  std::shared_ptr<engine::Material> currentMaterial;
  std::shared_ptr<engine::Material> greyMaterial;

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  // The material a picture below is drawn with instead of `base`: a
  // replacement for the default and the grey material, `base` itself for
  // any other.
  std::shared_ptr<engine::Material> replacementFor(const std::shared_ptr<engine::Material>& base);
  // The values for the mask's present place and size.
  Parameters parameters() const;
  // Writes them into a material.
  static void write(engine::Material& material, const Parameters& values);

 private:
  std::shared_ptr<engine::Material> makeReplacement(std::string_view shader);
  void markPicturesBelow();

  Parameters written_;
  bool hasWritten_ = false;
};

}  // namespace game
