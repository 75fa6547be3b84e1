// Plays the shipped demo walkthrough (what `ashwood` runs without a display)
// on the shipped content pack.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(DemoWalkthrough, PassesOnTheShippedContent) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("assets/demo/demo.walk", "demo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.shotWritten("init.png")) << run.output;
}

// What the play command shows without a display: the demo with a numbered
// screenshot of every scene change and every talk row shown, in order.
TEST(DemoWalkthrough, ShotEveryTalkPagesThroughScenesAndRows) {
  walkthroughs::ShippedRun run = walkthroughs::playShipped("assets/demo/demo.walk", "demo-pages", std::nullopt, true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::directory_iterator(run.scratch / "shots")) {
    std::string name = entry.path().filename().string();
    if (name != "init.png") pages.push_back(name);
  }
  std::sort(pages.begin(), pages.end());
  ASSERT_GE(pages.size(), 6u) << run.output;
  EXPECT_EQ(pages[0], "0001-scene-Init.png");
  EXPECT_EQ(pages[1], "0002-scene-Title.png");
  EXPECT_NE(std::find(pages.begin(), pages.end(), "0004-scene-Game.png"), pages.end());
  // The three rows the demo shows, each once, after the game scene.
  int rows = 0;
  for (const std::string& page : pages) rows += page.find("-talk-MainStory_0-1-row") != std::string::npos;
  EXPECT_EQ(rows, 3) << run.output;
}

// `ashwood` with no display and no store named plays the demo on a scratch
// store: a player's saved game is neither continued (the demo would then
// start some later stage) nor written over.
TEST(DemoWalkthrough, LeavesThePlayersSavedGameAsItWas) {
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / ("ashwood-demo-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  const fs::path saved = home / "data" / "ashwood" / "prefs.sqlite";
  {
    engine::PrefsStore store(saved);
    store.setString("string_playedStage", "3-3");
    store.setInt("int_ClearStg_3-3", 1);
    ASSERT_TRUE(store.flush());
  }
  std::vector<std::string> args{ASHWOOD_PLAYER_PATH, "--assets", std::string(ASHWOOD_SOURCE_DIR) + "/assets",
                                "--shots", (home / "shots").string()};
  std::vector<std::string> env{"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                               "TMPDIR=" + home.string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string log = (home / "log.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  std::ifstream logFile(log);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << std::string(std::istreambuf_iterator<char>(logFile), {});
  {
    engine::PrefsStore store(saved);
    EXPECT_EQ(store.getString("string_playedStage"), "3-3");
    EXPECT_EQ(store.getString("string_playingStage"), "");
  }
  // The scratch store went with the run.
  int demoFolders = 0;
  for (const auto& entry : fs::directory_iterator(home)) {
    demoFolders += entry.path().filename().string().rfind("ashwood-demo-", 0) == 0;
  }
  EXPECT_EQ(demoFolders, 0);
  fs::remove_all(home);
}

}  // namespace
