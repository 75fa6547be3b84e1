/*
 * Builds the list that pairs names with text colours. A new colour constant, like Brown or Orange
 * now, is absent until added here.
 */
#include "game/app/GlobalColor.h"

namespace game {

std::vector<std::pair<std::string, engine::Color>> GlobalColor::GetTextColorList() {
  return {{"White", White},           {"Black", Black},          {"Gray", Gray},   {"Red", Red},
          {"Blue", Blue},             {"Yellow", Yellow},        {"OrangeDeep", OrangeDeep},
          {"BrownLight", BrownLight}, {"Cream", Cream},          {"BrownDark", BrownDark},
          {"Pink", Pink}};
}

}  // namespace game
