#pragma once
// The named colours of the interface (8-bit red, green, blue, alpha unless
// noted) and the list of text colours.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class GlobalColor {
 public:
  static constexpr engine::Color White = engine::Color::rgba8(255, 255, 255, 255);
  static constexpr engine::Color Black = engine::Color::rgba8(51, 51, 51, 255);
  static constexpr engine::Color Gray = engine::Color::rgba8(160, 160, 160, 255);
  static constexpr engine::Color Red = engine::Color::rgba8(230, 22, 115, 255);
  static constexpr engine::Color Blue = engine::Color::rgba8(0, 85, 125, 255);
  static constexpr engine::Color Yellow = engine::Color::rgba8(255, 255, 0, 255);
  static constexpr engine::Color OrangeDeep = engine::Color::rgba8(254, 86, 0, 255);
  static constexpr engine::Color BrownLight = engine::Color::rgba8(135, 100, 60, 255);
  static constexpr engine::Color Cream = engine::Color::rgba8(255, 243, 210, 255);
  static constexpr engine::Color BrownDark = engine::Color::rgba8(50, 45, 30, 255);
  static constexpr engine::Color Pink = engine::Color::rgba8(255, 116, 106, 255);
  static constexpr engine::Color Brown = engine::Color::rgba8(78, 74, 61, 255);
  static constexpr engine::Color Orange = engine::Color::rgba8(254, 149, 0, 255);
  static constexpr engine::Color CreamDark = engine::Color::rgba8(180, 170, 155, 255);
  static constexpr engine::Color Skyblue = engine::Color::rgba8(0, 170, 255, 255);
  static constexpr engine::Color RedDeep = engine::Color::rgba8(159, 0, 31, 255);
  static constexpr engine::Color GreenDeep = engine::Color::rgba8(0, 141, 23, 255);
  static constexpr engine::Color BlueDeep = engine::Color::rgba8(0, 117, 217, 255);
  // Given as fractions, not bytes.
  static constexpr engine::Color ColorDisable{0.62f, 0.62f, 0.62f, 1.0f};
  static constexpr engine::Color ColorDisableDark{0.35f, 0.35f, 0.35f, 1.0f};

  // A new list of the text colours by name, in the order White, Black,
  // Gray, Red, Blue, Yellow, OrangeDeep, BrownLight, Cream, BrownDark, Pink.
  static std::vector<std::pair<std::string, engine::Color>> GetTextColorList();
};

}  // namespace game
