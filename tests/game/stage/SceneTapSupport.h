#pragma once
// The shared part of the game scene tests that play sounds and tap: a
// scratch pack of the stage fixtures with silent sounds added, and a fixture
// that runs the long-lived application objects (AppManager, PPManager,
// AudioManager) on it with a stage script registered, taps through the hit
// testing and reads the sounds played. Stepped on the fixed frame clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {

// The stage fixtures in a scratch folder "ashwood-NAME-PID", with "SE/"
// holding the named sounds as silent files. The fixtures are copied, not
// linked: the resource store refuses links that lead out of the pack, and
// the files written here must never land in the source tree.
inline std::filesystem::path makeSoundPack(const std::string& name, std::initializer_list<const char*> sounds) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("ashwood-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path fixtures = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
  for (const auto& entry : fs::directory_iterator(fixtures)) {
    fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
  }
  for (const char* sound : sounds) {
    fs::path file = root / "SE" / (std::string(sound) + ".wav");
    if (!fs::exists(file)) engine::testing::writeSilentWav(file, 4000);
  }
  return root;
}

// A scratch pack removed at the end of the test program.
struct ScratchPack {
  std::filesystem::path root;
  ~ScratchPack() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

class SceneTapTest : public ::testing::Test {
 protected:
  // An engine on `pack` with the application objects started and `Stage`
  // registered as the script of the stage `stageScript` ("Stg_2_1").
  template <class Stage>
  SceneTapTest(std::type_identity<Stage>, const std::filesystem::path& pack, std::string stageScript)
      : stageScript_(std::move(stageScript)) {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = pack.string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    StageScriptRegistry::instance().add<Stage>(stageScript_);
    engine::Log::clearHistory();
    for (const char* name : {"AppManager", "PPManager", "AudioManager"}) {
      engine::GameObject* object = engine().createObject(name);
      engine().dontDestroyOnLoad(*object);
      if (std::string(name) == "AppManager") app = object->addComponent<AppManager>();
      if (std::string(name) == "PPManager") object->addComponent<PPManager>();
      if (std::string(name) == "AudioManager") object->addComponent<AudioManager>();
    }
    frames(1);
  }
  ~SceneTapTest() override {
    engine_.reset();
    StageScriptRegistry::instance().remove(stageScript_);
    resetStageStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // The main story stage the game scene plays.
  void playMainStory(int chapter, int stage) {
    app->appgamemode = enumGameMode::MainStory;
    app->iPlayingChap = chapter;
    app->iPlayingStg = stage;
  }

  // Loads the game scene and plays out its opening talk: `talk` and `script`
  // are the scene's talk engine and stage script, which starts in `view`;
  // the script's recorded calls are cleared.
  template <class Stage>
  void playOpening(TalkManager*& talk, Stage*& script, const std::string& view) {
    engine().loadScene("Game");
    frames(2);
    engine::GameObject* scene = engine().find("SceneManager");
    ASSERT_NE(scene, nullptr);
    talk = scene->getComponent<TalkManager>();
    script = scene->getComponent<Stage>();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(script, nullptr);
    seconds(5);
    talk->initTalk();
    ASSERT_EQ(script->currentViewName(), view);
    script->calls.clear();
  }

  // A finger tap at the middle of the object, through the hit testing.
  void tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->path();
    auto corners = object->worldCorners();
    engine::Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine().input().pointerDown(middle);
    frames(1);
    engine().input().pointerUp(middle);
    frames(1);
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

 private:
  std::string stageScript_;
  std::unique_ptr<engine::Engine> engine_;
  size_t soundMark_ = 0;
};

}  // namespace game::stage_testing
