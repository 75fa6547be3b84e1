// A fuzzed talk script played by the talk engine in the game scene of the
// stage fixtures, headless, for a few hundred frames. The input is the
// script table (the stage's "MainStory/1-2"); the bytes after a
// kPartSeparator line, or the table's own bytes when there is none, drive
// the player: taps on the talk window, taps and drags anywhere on the
// canvas, and pauses. Every run starts a new engine, as a new game does.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/GameStatics.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"

namespace {

// A coarse frame (20 per second, as the stage tests step) so that fades and
// waits of several seconds fit in the frame budget.
constexpr double kFrame = 0.05;
constexpr int kFrameBudget = 250;

// The stage script of the fuzzed stage: every hook as the base has it.
class FuzzStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "FuzzStage"; }
};

struct StagePack {
  fuzzing::ScratchPack pack;
  StagePack() {
    pack.copyFrom(fuzzing::sourcePath("tests/fixtures/stage"));
    game::StageScriptRegistry::instance().add<FuzzStage>("Stg_1_2");
  }
};

// Plays the player's part from the control bytes until the frame budget is
// spent.
class Player {
 public:
  Player(engine::Engine& engine, std::string_view control) : engine_(engine), control_(control) {}

  void play() {
    if (control_.empty()) control_ = "\x01";
    while (frames_ < kFrameBudget) act(next());
  }

 private:
  unsigned next() { return static_cast<unsigned char>(control_[at_++ % control_.size()]); }
  engine::Vec2 point() {
    float x = static_cast<float>(next()) * engine::kCanvasWidth / 255.0f;
    float y = static_cast<float>(next()) * engine::kCanvasHeight / 255.0f;
    return {x, y};
  }
  void step(int n) {
    n = std::max(1, std::min(n, kFrameBudget - frames_));
    engine_.stepFrames(n, kFrame);
    frames_ += n;
  }

  void act(unsigned byte) {
    engine::InputSystem& input = engine_.input();
    switch (byte % 4) {
      case 0:
        if (engine::GameObject* scene = engine_.find("SceneManager")) {
          if (auto* talk = scene->getComponent<game::TalkManager>()) talk->OnClickWindow();
        }
        step(1);
        break;
      case 1: {
        engine::Vec2 at = point();
        input.pointerDown(at);
        step(1);
        input.pointerUp(at);
        step(1);
        break;
      }
      case 2: {
        engine::Vec2 from = point(), to = point();
        input.pointerDown(from);
        step(1);
        input.pointerMove((from + to) * 0.5f);
        step(1);
        input.pointerUp(to);
        step(1);
        break;
      }
      default:
        step(static_cast<int>(byte / 4) % 64);
        break;
    }
  }

  engine::Engine& engine_;
  std::string_view control_;
  size_t at_ = 0;
  int frames_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  static StagePack stage;
  std::vector<std::string_view> parts = fuzzing::splitParts(fuzzing::asText(data, size), 2);
  stage.pack.write("CsvJP/MainStory/1-2.tsv", parts[0]);

  game::resetGameStatics();
  {
    engine::EngineConfig config;
    config.assetsRoot = stage.pack.root();
    engine::Engine engine(std::move(config));
    game::registerGameComponents(engine.registry());
    engine::GameObject* app = engine.createObject("AppManager");
    engine.dontDestroyOnLoad(*app);
    auto* appManager = app->addComponent<game::AppManager>();
    engine::GameObject* prefs = engine.createObject("PPManager");
    engine.dontDestroyOnLoad(*prefs);
    prefs->addComponent<game::PPManager>();
    engine::GameObject* audio = engine.createObject("AudioManager");
    engine.dontDestroyOnLoad(*audio);
    audio->addComponent<game::AudioManager>();
    engine.stepFrames(1, kFrame);
    appManager->appgamemode = game::enumGameMode::MainStory;
    appManager->iPlayingChap = 1;
    appManager->iPlayingStg = 2;
    engine.loadScene("Game");
    engine.stepFrames(2, kFrame);
    Player(engine, parts.size() > 1 ? parts[1] : parts[0]).play();
  }
  game::resetGameStatics();
  return 0;
}
