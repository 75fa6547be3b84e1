/*
 * The work is split in two: start pairs each picture's material with a masked copy once, and apply
 * and restore then swap the picture between them. Mask values go only into the copies, so the
 * original materials stay unchanged. Pictures added below after start are not in the list.
 */
#include "game/effects/widgets/SoftMaskModle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/effects/widgets/RectSoftAlphaMask.h"

namespace game {

namespace {
constexpr std::string_view kVariant = " Soft Mask";
}  // namespace

void SoftMaskModle::start() {
  started_ = true;
  for (engine::Graphic* graphic : gameObject().getComponentsInChildren<engine::Image>(true)) {
    // Holding the original here keeps it alive while the copy is in use, so that restore can put
    // it back.
    Drawing drawing{graphic, graphic->material.own(), nullptr};
    const std::string& shader = drawing.own->shaderName();
    const std::string variant = shader + std::string(kVariant);
    // A shader already ending in the suffix is left alone. Otherwise "UI/Default Grey" is looked
    // up as "UI/Default Grey Soft Mask", and a picture without such a variant is stored with no
    // copy.
    if (!shader.ends_with(kVariant) && engine::shaderExists(variant)) {
      drawing.masked = std::make_shared<engine::Material>(*drawing.own);
      drawing.masked->setShader(variant);
      ++copies_;
    }
    drawings_.push_back(std::move(drawing));
  }
  apply();
}

void SoftMaskModle::onEnable() {
  // Before start there are no copies to apply; start calls apply itself once they are made.
  if (started_) apply();
}

void SoftMaskModle::onDisable() { restore(); }

void SoftMaskModle::apply() {
  if (copies_ == 0) return;
  RectSoftAlphaMask* mask = gameObject().getComponentInParent<RectSoftAlphaMask>();
  if (!mask) return;
  const RectSoftAlphaMask::Parameters values = mask->parameters();
  for (Drawing& drawing : drawings_) {
    engine::Graphic* graphic = drawing.graphic.get();
    if (!graphic || !drawing.masked) continue;
    RectSoftAlphaMask::write(*drawing.masked, values);
    // The values are rewritten on every call, but the material is assigned only when it is not the
    // copy already.
    if (graphic->material.own() != drawing.masked) graphic->material.setOwn(drawing.masked);
  }
}

void SoftMaskModle::restore() {
  for (Drawing& drawing : drawings_) {
    engine::Graphic* graphic = drawing.graphic.get();
    // Only a picture still drawn with the copy is put back; a material set by other code in the
    // meantime is kept.
    if (graphic && drawing.masked && graphic->material.own() == drawing.masked) graphic->material.setOwn(drawing.own);
  }
}

}  // namespace game
