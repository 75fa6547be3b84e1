#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/player/DesktopKeys.h"

namespace {

namespace fs = std::filesystem;

// The pictures folder follows the user's folder settings and falls back to
// ~/Pictures; HOME and XDG_CONFIG_HOME point into a scratch folder here.
TEST(PicturesFolder, FollowsTheUserDirsElseHomePictures) {
  const fs::path home = fs::temp_directory_path() / ("ashwood-pictures-" + std::to_string(::getpid()));
  fs::create_directories(home / ".config");
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);

  EXPECT_EQ(player::picturesFolder(), home / "Pictures");
  fs::create_directories(home / "Shots");
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
  if (std::system("command -v xdg-user-dir > /dev/null") == 0) {
    EXPECT_EQ(player::picturesFolder(), home / "Shots");
  }

  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(home);
}

}  // namespace
