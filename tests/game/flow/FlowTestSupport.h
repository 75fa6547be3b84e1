#pragma once
// Shared pieces of the application-flow tests: a content pack made of the
// shipped scenes and pictures plus small silent sounds and the fixture
// tables, an engine on it with every static of the flow reset, and frame
// stepping on the fixed clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/FadeMng.h"
#include "game/app/GameStatics.h"
#include "game/app/GlobalData.h"
#include "game/app/GlobalText.h"
#include "game/app/PPManager.h"
#include "game/app/QualityManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioName.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace game::flow_testing {

namespace fs = std::filesystem;

constexpr double kFrame = 0.05;
// Comparisons of times summed from frames.
constexpr double kTimeTolerance = 1e-4;

using engine::testing::writeSilentWav;

// The shipped scenes and pictures (linked), the fixture tables (linked),
// the eleven common sounds, a scene sound "door", the music "bgm_title"
// and a voice "Voice/v01".
inline fs::path makeFlowPack() {
  fs::path root = fs::temp_directory_path() / ("ashwood-flow-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  // Copied, not linked: the resource store refuses links out of the pack.
  fs::copy(assets / "scenes", root / "scenes", fs::copy_options::recursive);
  fs::copy(assets / "Common", root / "Common", fs::copy_options::recursive);
  fs::copy(fs::path(ASHWOOD_FIXTURES_DIR) / "flow" / "CsvJP", root / "CsvJP", fs::copy_options::recursive);
  for (std::string_view name : AudioName::All) writeSilentWav(root / "SE" / (std::string(name) + ".wav"), 4000);
  writeSilentWav(root / "SE" / "door.wav", 8000);
  writeSilentWav(root / "BGM" / "bgm_title.wav", 80000);
  writeSilentWav(root / "Voice" / "v01.wav", 8000);
  return root;
}

// Made once per test process and removed when the process ends.
struct FlowPack {
  fs::path root = makeFlowPack();
  ~FlowPack() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

inline const fs::path& flowPack() {
  static const FlowPack pack;
  return pack.root;
}

inline void resetFlowStatics() { resetGameStatics(); }

class FlowTest : public ::testing::Test {
 protected:
  FlowTest() : FlowTest(flowPack()) {}
  // The same on another content pack.
  explicit FlowTest(const fs::path& pack) { makeEngine(pack); }
  // A fresh engine on `pack`, with every static of the flow reset.
  void makeEngine(const fs::path& pack) {
    engine_.reset();
    resetFlowStatics();
    engine::EngineConfig config;
    config.assetsRoot = pack;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    engine::Log::clearHistory();
  }
  ~FlowTest() override {
    engine_.reset();
    resetFlowStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  // Steps until the predicate holds (true) or `limit` seconds have passed.
  bool stepUntil(const std::function<bool()>& done, double limit = 10) {
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      engine_->step(kFrame);
    }
    return done();
  }
  std::string active() { return engine_->activeScene().name(); }
  bool taps() { return MainEventSystem::TapEnabled(); }

  // Starts the game as the player does: the start-up scene, one frame.
  void startUp() {
    engine_->loadScene("Init");
    engine_->step(kFrame);
    ASSERT_EQ(active(), "Init");
  }
  // Start-up, then on to the title.
  void reachTitle() {
    startUp();
    ASSERT_TRUE(stepUntil([&] { return active() == "Title"; }, 2));
  }

  SceneLoadManager& loader() { return *SceneLoadManager::Instance(); }
  FadeMng& cover() { return *loader().C_FadeMng; }
  float range() { return cover().cutoutRange; }
  AudioManager& audio() { return *AudioManager::instance(); }
  engine::NullAudioBackend& backend() { return static_cast<engine::NullAudioBackend&>(engine_->audio()); }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::flow_testing
