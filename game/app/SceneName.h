#pragma once
// The names of the scenes, and the build list: the scenes of the game by
// position. Position 0 is the start-up scene; the start-up scene and the
// direct load without a target go on to the scene at position 1.
#include <array>
#include <string_view>

namespace game {

class SceneName {
 public:
  static constexpr std::string_view Title = "Title";
  static constexpr std::string_view Home = "Home";
  static constexpr std::string_view MiniGame = "MiniGame";
  static constexpr std::string_view Game = "Game";
  static constexpr std::string_view Garage = "Garage";
  static constexpr std::string_view StageSelect = "StageSelect";
  static constexpr std::string_view Menu = "Menu";
  static constexpr std::string_view GameOver = "GameOver";
  static constexpr std::string_view Gallery = "Gallery";
  static constexpr std::string_view Gacha = "Gacha";
  static constexpr std::string_view Atelier = "Atelier";
  static constexpr std::string_view OP = "OP";
  static constexpr std::string_view ChapterTitle = "ChapterTitle";
  static constexpr std::string_view LoadForGame = "LoadForGame";
  static constexpr std::string_view EndCredits = "EndCredits";
  static constexpr std::string_view LoginBonus = "LoginBonus";
  static constexpr std::string_view SpecialStory = "SpecialStory";
  static constexpr std::string_view ChapterComplete = "ChapterComplete";
  static constexpr std::string_view TrueEnd = "TrueEnd";
  static constexpr std::string_view GameOver2 = "GameOver2";
  static constexpr std::string_view AnotherEnd = "AnotherEnd";

  // The scenes of the build, by position (assets/scenes/NAME.json each).
  static constexpr std::array<std::string_view, 5> BuildList{"Init", "Title", "Load", "Game", "Result"};

  // The scene at a build position, or "" outside the list.
  static std::string_view AtBuildIndex(int index);
  // The build position of a scene, or -1.
  static int BuildIndexOf(std::string_view name);
};

}  // namespace game
