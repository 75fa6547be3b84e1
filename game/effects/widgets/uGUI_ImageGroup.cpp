/*
 * A single stored RGBA value is the source for painting: each setter changes its part of it and
 * repaints the collected pictures.
 */
#include "game/effects/widgets/uGUI_ImageGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void uGUI_ImageGroup::DataInit() {
  // Emptying the list first lets this be called again after pictures were added, without listing
  // any twice.
  ImageList.clear();
  for (engine::Image* image : gameObject().getComponentsInChildren<engine::Image>(true)) ImageList.emplace_back(image);
}

void uGUI_ImageGroup::paint() {
  const engine::Color colour = engine::Color::rgba8(Color32RGBA[0], Color32RGBA[1], Color32RGBA[2], Color32RGBA[3]);
  for (const engine::Ref<engine::Image>& image : ImageList) {
    if (engine::Image* picture = image.get()) picture->setColor(colour);
  }
}

void uGUI_ImageGroup::SetColor(std::array<uint8_t, 4> rgba) {
  Color32RGBA = rgba;
  paint();
}

void uGUI_ImageGroup::SetBrightness(uint8_t brightness) {
  Color32Brightness = brightness;
  // With a stored alpha of 64, a brightness of 128 gives 128, 128, 128, 64.
  Color32RGBA = {brightness, brightness, brightness, Color32RGBA[3]};
  paint();
}

void uGUI_ImageGroup::SetAlpha(uint8_t alpha) {
  Color32Alpha = alpha;
  Color32RGBA[3] = alpha;
  paint();
}

}  // namespace game
