#pragma once
// An engine on the stage fixtures with the game's components registered and
// no scene loaded: for tests of one component whose objects the test makes
// itself. Stepped on the fixed frame clock; the long-lived objects' statics
// are reset before and after.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {

class BareEngine {
 public:
  BareEngine() {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_FIXTURES_DIR) + "/stage";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
  }
  ~BareEngine() {
    engine_.reset();
    resetStageStatics();
    engine::Log::setQuiet(false);
  }
  BareEngine(const BareEngine&) = delete;
  BareEngine& operator=(const BareEngine&) = delete;

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  void frames(int n) { engine_->stepFrames(n, kFrame); }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::stage_testing
