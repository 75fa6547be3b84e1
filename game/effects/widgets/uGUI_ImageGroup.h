#pragma once
// Paints every picture below it at once: a colour, a brightness (grey
// level with the present alpha) or an alpha (with the present colour).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class uGUI_ImageGroup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> ImageList;
  uint8_t Color32Brightness = 255;
  uint8_t Color32Alpha = 255;
  std::array<uint8_t, 4> Color32RGBA{255, 255, 255, 255};

  void awake() override { DataInit(); }
  // Collects every picture below it, inactive ones included.
  void DataInit();
  void SetColor(std::array<uint8_t, 4> rgba);
  void SetBrightness(uint8_t brightness);
  void SetAlpha(uint8_t alpha);

 private:
  void paint();
};

}  // namespace game
