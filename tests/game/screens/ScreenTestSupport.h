#pragma once
// The screens' tests: the shipped content pack (linked folder by folder, so
// a test may swap the language tables for its own), booted through the
// start-up scene with saved data held in memory, on the fixed frame clock.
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
#include "tests/engine/audio/AudioTestFiles.h"
#include "game/GameComponents.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::screens_testing {

namespace fs = std::filesystem;

// A copy of the shipped pack (the resource store refuses links out of a
// pack); `tables` may then change its Japanese tables in "CsvJP".
inline fs::path makeScreensPack(const std::string& name, const std::function<void(const fs::path&)>& tables) {
  fs::path root = fs::temp_directory_path() / ("ashwood-screens-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::copy(fs::path(ASHWOOD_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
  if (tables) tables(root / "CsvJP");
  return root;
}

// Made once per name and test process, removed when the process ends.
struct ScreensPack {
  fs::path root;
  ~ScreensPack() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

inline const fs::path& shippedScreensPack() {
  static const ScreensPack pack{makeScreensPack("shipped", {})};
  return pack.root;
}

class ScreensTest : public flow_testing::FlowTest {
 protected:
  explicit ScreensTest(const fs::path& pack = shippedScreensPack()) : FlowTest(pack) { engine::Log::setQuiet(true); }

  PPManager& prefs() { return *PPManager::instance(); }

  // Boots; `saved` writes the saved data before the title starts.
  void reachTitle(const std::function<void(PPManager&)>& saved = {}) {
    startUp();
    ASSERT_NE(PPManager::instance(), nullptr);
    if (saved) saved(prefs());
    ASSERT_TRUE(stepUntil([&] { return active() == "Title"; }, 2));
    frames(2);
  }
  // Waits for the scene loader to reach `scene`.
  bool reach(const std::string& scene, double limit = 6) {
    return stepUntil([&] { return active() == scene; }, limit);
  }
  engine::GameObject* find(const std::string& path) { return engine().find(path); }
  // Taps the object at its centre through the input system.
  void tap(engine::GameObject& object) {
    const auto corners = object.worldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine().input().pointerDown(centre);
    frames(1);
    engine().input().pointerUp(centre);
    frames(1);
  }
  int loggedCount(const std::string& text) const {
    int count = 0;
    for (const auto& line : engine::Log::history()) count += line.text.find(text) != std::string::npos;
    return count;
  }
  bool logged(const std::string& text) const { return loggedCount(text) > 0; }
  // The sound clips started since `from` (an index into the backend's events).
  std::string played(size_t from) { return engine::testing::clipsStartedSince(backend().events(), from); }
};

}  // namespace game::screens_testing
