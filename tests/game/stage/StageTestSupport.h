#pragma once
// The game scene of the stage and talk tests: the fixture pack
// (tests/fixtures/stage) with a tiny "Game" scene, the long-lived
// application objects, and the recording stage script registered as the
// scripts of stages 1-2 and 1-3. Stepped on the fixed frame clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/GameStatics.h"
#include "game/app/GlobalData.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "tests/game/stage/RecordingStage.h"

namespace game::stage_testing {

constexpr double kFrame = 0.05;

inline void resetStageStatics() { resetGameStatics(); }

class StageTest : public ::testing::Test {
 protected:
  StageTest() {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_FIXTURES_DIR) + "/stage";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    StageScriptRegistry::instance().add<RecordingStage>("Stg_1_2");
    StageScriptRegistry::instance().add<RecordingStage>("Stg_1_3");
    engine::Log::clearHistory();
    engine::GameObject* app = engine().createObject("AppManager");
    engine().dontDestroyOnLoad(*app);
    appManager = app->addComponent<AppManager>();
    engine::GameObject* prefs = engine().createObject("PPManager");
    engine().dontDestroyOnLoad(*prefs);
    prefsManager = prefs->addComponent<PPManager>();
    frames(1);
    appManager->appgamemode = enumGameMode::MainStory;
    appManager->iPlayingChap = 1;
    appManager->iPlayingStg = 2;
  }
  ~StageTest() override {
    engine_.reset();
    StageScriptRegistry::instance().remove("Stg_1_2");
    StageScriptRegistry::instance().remove("Stg_1_3");
    resetStageStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // Loads the game scene and steps past the wait before the first talk.
  void startGame(double wait = 5.0) {
    engine().loadScene("Game");
    frames(2);
    bind();
    seconds(wait);
  }
  void bind() {
    engine::GameObject* scene = engine().find("SceneManager");
    ASSERT_NE(scene, nullptr);
    game = scene->getComponent<SM_Game>();
    talk = scene->getComponent<TalkManager>();
    script = scene->getComponent<RecordingStage>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(talk, nullptr);
  }

  std::string shownText() { return talk->text ? talk->text->text() : ""; }
  // Types the line out and taps once more: the step after the line.
  void tap() {
    talk->OnClickWindow();
    frames(1);
  }
  void finishTyping() { seconds(3); }
  engine::GameObject* view() { return script ? script->goBackground.get() : nullptr; }
  engine::GameObject* scenePath(const std::string& path) { return engine().find(path); }

  AppManager* appManager = nullptr;
  PPManager* prefsManager = nullptr;
  SM_Game* game = nullptr;
  TalkManager* talk = nullptr;
  RecordingStage* script = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::stage_testing
