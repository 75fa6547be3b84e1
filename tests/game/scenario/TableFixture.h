#pragma once
// An engine whose assets root is the fixture tables, with the application
// language reset around each test.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/GlobalData.h"

namespace game::testing_support {

inline engine::EngineConfig tableConfig() {
  engine::EngineConfig config;
  config.assetsRoot = ASHWOOD_FIXTURES_DIR "/tables";
  return config;
}

class TableTest : public ::testing::Test {
 protected:
  TableTest() : engine_(tableConfig()) {
    GlobalData::AppLanguage = enumLanguage::English;
    engine::Log::clearHistory();
  }
  ~TableTest() override { GlobalData::AppLanguage = enumLanguage::Japanese; }

  engine::Engine engine_;
};

}  // namespace game::testing_support
