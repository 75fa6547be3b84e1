#pragma once
// An engine on the shipped content pack with the game's components and the
// layer "Panel_GameUIlBottom" that templates are made in, for the tests that
// build shipped templates. The log is quiet and its history starts empty;
// the long-lived statics are reset before and after.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {

class ShippedLayer {
 public:
  ShippedLayer() {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    layer_ = engine_->createObject("Panel_GameUIlBottom");
    engine::Log::clearHistory();
  }
  ~ShippedLayer() {
    engine_.reset();
    resetStageStatics();
    engine::Log::setQuiet(false);
  }
  ShippedLayer(const ShippedLayer&) = delete;
  ShippedLayer& operator=(const ShippedLayer&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::GameObject* layer() { return layer_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* layer_ = nullptr;
};

}  // namespace game::stage_testing
