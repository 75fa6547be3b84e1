// The eyelids (mabuta): the end of their animation starts the wake-up talk
// and takes them away in chapter 4, only takes them away in chapter 6, and
// leaves them over the screen in any other chapter. (Chapter 4's talk is
// played by the 4-2 walkthroughs on the shipped pack.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/stage/scripts/mabuta.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

struct Case {
  int chapter;
  bool stays;
};

class EyelidsTest : public ::testing::TestWithParam<Case> {
 protected:
  EyelidsTest() {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_FIXTURES_DIR) + "/stage";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    engine::GameObject* app = engine_->createObject("AppManager");
    engine_->dontDestroyOnLoad(*app);
    app->addComponent<AppManager>()->iPlayingChap = GetParam().chapter;
    frames(1);
  }
  ~EyelidsTest() override {
    engine_.reset();
    resetStageStatics();
    engine::Log::setQuiet(false);
  }
  void frames(int n) { engine_->stepFrames(n, kFrame); }

  std::unique_ptr<engine::Engine> engine_;
};

TEST_P(EyelidsTest, TheEndOfTheAnimationTakesThemAwayOnlyWhereTheStoryWakesUp) {
  engine::GameObject* lids = engine_->createObject("mabuta(Clone)");
  lids->addComponent<mabuta>();
  engine::Ref<engine::GameObject> handle(lids);
  frames(1);
  lids->getComponent<mabuta>()->receive("startTalk", std::string("s2"));
  frames(1);
  EXPECT_EQ(static_cast<bool>(handle), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Chapters, EyelidsTest,
                         ::testing::Values(Case{4, false}, Case{5, true}, Case{6, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Chapter" + std::to_string(info.param.chapter);
                         });

}  // namespace
}  // namespace game::stage_testing
