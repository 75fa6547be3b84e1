// A question asked in the shipped game scene (on a copy of the shipped pack
// with a tiny stage of its own): every bar of a four-answer question can be
// reached by a tap through the scene's real hit testing, although the talk
// window's tap area lies over the panel that holds the menu, and the
// window takes taps again once the answer is carried out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/PPManager.h"
#include "game/talk/TalkManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace {

namespace fs = std::filesystem;
using game::stage_testing::resetStageStatics;

constexpr double kFrame = 0.05;

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// 17 cells: line, speaker, search tag, next tag, answers.
std::string row(const std::string& line, const std::string& tag, const std::string& next, const std::string& answers) {
  return line + "\t1\t\t\t\t" + tag + "\t" + next + "\t\t\t\t\t\t\t\t\t" + answers + "\t\n";
}

class ShippedQuestionTest : public ::testing::Test {
 protected:
  ShippedQuestionTest() {
    root_ = fs::temp_directory_path() / ("ashwood-question-pack-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::copy(fs::path(ASHWOOD_SOURCE_DIR) / "assets", root_, fs::copy_options::recursive);
    const std::string header =
        "Serif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\tdisplayEffect\tSE\tBGM\t"
        "FadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n";
    writeFile(root_ / "CsvJP/CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n");
    writeFile(root_ / "CsvJP/TalkCommon.tsv", header + "\n" + row("Common", "s-common-e", "", ""));
    writeFile(root_ / "CsvJP/MainStory/1-0.tsv",
              header + "\n" + row("Which one?", "s1", "q1-q2-q3-q4", "North-East-South-West") +
                  row("North.", "q1-e", "", "") + row("East.", "q2-e", "", "") + row("South.", "q3-e", "", "") +
                  row("West.", "q4-e", "", ""));
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = root_;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    game::registerGameComponents(engine_->registry());
    engine::GameObject* app = engine_->createObject("AppManager");
    engine_->dontDestroyOnLoad(*app);
    game::AppManager* appManager = app->addComponent<game::AppManager>();
    engine::GameObject* prefs = engine_->createObject("PPManager");
    engine_->dontDestroyOnLoad(*prefs);
    prefs->addComponent<game::PPManager>();
    frames(1);
    appManager->appgamemode = game::enumGameMode::MainStory;
    appManager->iPlayingChap = 1;
    appManager->iPlayingStg = 0;
  }
  ~ShippedQuestionTest() override {
    engine_.reset();
    resetStageStatics();
    engine::Log::setQuiet(false);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  engine::Vec2 centreOf(engine::GameObject& object) {
    engine::Vec2 centre;
    for (const engine::Vec2& c : object.worldCorners()) centre += c / 4.0f;
    return centre;
  }

  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ShippedQuestionTest, EveryBarOfTheMenuTakesATapAboveTheTalkWindow) {
  engine_->loadScene("Game");
  frames(2);
  game::TalkManager* talk = engine_->find("/SceneManager")->getComponent<game::TalkManager>();
  ASSERT_NE(talk, nullptr);
  seconds(5);  // the first talk "s1" asks the question
  engine::GameObject* menu = talk->questions().goQuestionMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent()->name(), "Panel_GameUIlMiddle");
  engine::InputSystem& input = engine_->input();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    engine::GameObject* button = menu->find("Ans" + std::to_string(n) + "/Ans" + std::to_string(n));
    ASSERT_NE(button, nullptr);
    engine::GameObject* hit = input.hitTest(centreOf(*button));
    EXPECT_EQ(input.handlerFor(hit), button) << "taken by " << (hit ? hit->path() : "nothing");
  }
  const engine::Vec2 west = centreOf(*menu->find("Ans4/Ans4"));
  input.pointerDown(west);
  frames(1);
  input.pointerUp(west);
  frames(1);
  seconds(1);
  EXPECT_EQ(talk->questions().goQuestionMenu(), nullptr);
  EXPECT_EQ(talk->stTalkTagName, "q4");
  // The talk window takes the taps again.
  engine::GameObject* hit = input.hitTest(west);
  EXPECT_EQ(hit ? hit->path() : "", "/Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow");
}

}  // namespace
