/*
 * Translates between scene names and build positions by bounds check and linear search: 3 gives
 * "Game", and "Game" gives 3.
 */
#include "game/app/SceneName.h"

namespace game {

std::string_view SceneName::AtBuildIndex(int index) {
  if (index < 0 || index >= static_cast<int>(BuildList.size())) return {};
  return BuildList[static_cast<size_t>(index)];
}

int SceneName::BuildIndexOf(std::string_view name) {
  for (size_t i = 0; i < BuildList.size(); ++i) {
    if (BuildList[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game
