#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/player/DesktopKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/apps/WalkCommandTest.h"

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

// Space taps the talk window through the same aim a tap takes: with a
// button over the window it presses nothing, rather than that button.
class DesktopKeysInGame : public player_testing::WalkCommandTest {
 protected:
  DesktopKeysInGame() : WalkCommandTest("desktopkeys", {"Stg_1_4"}) {}
  // Two presses of Space, each let go after its frame: the first completes
  // the typing, the second shows the next row.
  void spaceTwice(player::DesktopKeys& keys) {
    for (int i = 0; i < 2; ++i) {
      keys.keyDown({"Space"});
      session_->engine().stepFrames(1, player::Walkthrough::kFrameSeconds);
      keys.afterFrame();
      session_->engine().stepFrames(6, player::Walkthrough::kFrameSeconds);
    }
  }
};

TEST_F(DesktopKeysInGame, SpaceTapsTheTalkWindowOnlyWhereATapWouldReachIt) {
  start("Init");
  ASSERT_EQ(run("start stage 1-4\nwait 4.6\nexpect row s1"), 0) << output_.str();
  engine::Engine& engine = session_->engine();
  player::DesktopKeys keys(engine, nullptr);

  // The full-screen ray block, made a button that counts its clicks.
  engine::GameObject* cover = engine.find("/Canvas/Panel_GameUIlTop/RayBlock");
  ASSERT_NE(cover, nullptr);
  cover->addComponent<engine::Image>();
  int clicks = 0;
  cover->addComponent<engine::Button>()->onClick.add([&clicks] { ++clicks; });
  cover->setActive(true);
  spaceTwice(keys);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(run("expect row s1"), 0) << output_.str();

  cover->setActive(false);
  spaceTwice(keys);
  EXPECT_EQ(run("expect row \"\""), 0) << output_.str();
}

}  // namespace
