#pragma once
// The game scene of the move menu tests: the stage fixture pack with the
// sounds the moves play added (a scratch pack that links the fixture
// folders), a running AudioManager, and a recording stage script as stage
// 4-2, which starts in the living room ("bg04"). Stepped on the fixed frame
// clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/PPManager.h"
#include "game/app/ui/BtnMng.h"
#include "game/audio/AudioManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::movemenu_testing {

namespace fs = std::filesystem;
using stage_testing::kFrame;

// Records the move menu's stage hook as well.
class MoveStage : public stage_testing::RecordingStage {
 public:
  std::string_view typeName() const override { return "MoveStage"; }
  void vir_execMoveOpt() override { calls.push_back("vir_execMoveOpt:" + currentViewName()); }
};

// The stage fixtures plus "SE/" with the move, walk and stair sounds.
inline fs::path makeMovePack() {
  fs::path root = fs::temp_directory_path() / ("ashwood-movemenu-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path fixtures = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
  for (const auto& entry : fs::directory_iterator(fixtures)) {
    if (entry.path().filename() == "SE") {
      // Sounds the fixtures may gain later are linked one by one, so that
      // the files written below never land in the source tree.
      fs::create_directories(root / "SE");
      for (const auto& sound : fs::directory_iterator(entry.path())) {
        fs::create_symlink(sound.path(), root / "SE" / sound.path().filename());
      }
      continue;
    }
    fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const char* name : {"move", "walk", "kaidan1", "kaidan2", "kaidan3", "button"}) {
    fs::path file = root / "SE" / (std::string(name) + ".wav");
    if (!fs::exists(file)) engine::testing::writeSilentWav(file, 4000);
  }
  return root;
}

struct MovePack {
  fs::path root = makeMovePack();
  ~MovePack() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

inline const fs::path& movePack() {
  static const MovePack pack;
  return pack.root;
}

class MoveMenuTest : public ::testing::Test {
 protected:
  MoveMenuTest() {
    stage_testing::resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = movePack().string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    StageScriptRegistry::instance().add<MoveStage>("Stg_4_2");
    engine::Log::clearHistory();
    for (const char* name : {"AppManager", "PPManager", "AudioManager"}) {
      engine::GameObject* object = engine().createObject(name);
      engine().dontDestroyOnLoad(*object);
      if (std::string(name) == "AppManager") app = object->addComponent<AppManager>();
      if (std::string(name) == "PPManager") object->addComponent<PPManager>();
      if (std::string(name) == "AudioManager") object->addComponent<AudioManager>();
    }
    frames(1);
    // The footsteps of every view move are one of the common sounds.
    AudioManager::instance()->_SetData_SE("walk", 1, false, true);
    app->appgamemode = enumGameMode::MainStory;
    app->iPlayingChap = 4;
    app->iPlayingStg = 2;
  }
  ~MoveMenuTest() override {
    engine_.reset();
    StageScriptRegistry::instance().remove("Stg_4_2");
    stage_testing::resetStageStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // The game scene with its opening talk played out: exploring bg04.
  void startExploring() {
    engine().loadScene("Game");
    frames(2);
    engine::GameObject* scene = engine().find("SceneManager");
    ASSERT_NE(scene, nullptr);
    talk = scene->getComponent<TalkManager>();
    script = scene->getComponent<MoveStage>();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(script, nullptr);
    seconds(5);
    talk->initTalk();
    ASSERT_EQ(script->currentViewName(), "bg04");
    script->calls.clear();
  }

  engine::GameObject* menu() { return talk->goMoveMenu.get(); }
  engine::GameObject* menuPath(const std::string& path) { return menu()->find(path); }
  engine::GameObject* passage(int number) { return talk->goMove->findChild("button_inside" + std::to_string(number)); }
  // A tap on a menu button (BtnMng) or a scene button (Button).
  void click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    if (auto* binding = object->getComponent<BtnMng>()) {
      binding->OnPointerClick();
    } else {
      auto* button = object->getComponent<engine::Button>();
      ASSERT_NE(button, nullptr) << object->path();
      button->click();
    }
    frames(1);
  }
  std::vector<std::string> pagesShown() {
    std::vector<std::string> shown;
    for (const char* page : {"map_1", "map_2", "map_3", "map_4"}) {
      if (menuPath(page)->activeSelf()) shown.emplace_back(page);
    }
    return shown;
  }

  // Marks the audio log; playedSince gives the clips started after it.
  void markSounds() { soundMark_ = backend().events().size(); }
  std::vector<std::string> playedSince() {
    std::vector<std::string> played;
    const auto& events = backend().events();
    for (size_t i = soundMark_; i < events.size(); ++i) {
      if (events[i].kind == engine::AudioEvent::Kind::Play || events[i].kind == engine::AudioEvent::Kind::OneShot) {
        played.push_back(events[i].clip);
      }
    }
    return played;
  }
  engine::NullAudioBackend& backend() { return static_cast<engine::NullAudioBackend&>(engine_->audio()); }

  AppManager* app = nullptr;
  TalkManager* talk = nullptr;
  MoveStage* script = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
  size_t soundMark_ = 0;
};

}  // namespace game::movemenu_testing
