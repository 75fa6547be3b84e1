// The house coming down (still_event_56): the end of its animation takes the
// still away only in the ending stages 6-4 and 6-5; anywhere else it stays
// until its stage removes it. (The crash and the shaking are played by the
// 6-4 walkthrough on the shipped pack.)
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/scripts/still_event_56.h"
#include "tests/game/stage/BareEngine.h"

namespace game::stage_testing {
namespace {

struct Case {
  int chapter;
  int stage;
  bool stays;
};

class Still56Test : public ::testing::TestWithParam<Case> {
 protected:
  Still56Test() {
    engine::GameObject* app = engine_->createObject("AppManager");
    engine_->dontDestroyOnLoad(*app);
    AppManager* manager = app->addComponent<AppManager>();
    manager->iPlayingChap = GetParam().chapter;
    manager->iPlayingStg = GetParam().stage;
    engine_.frames(1);
  }

  BareEngine engine_;
};

TEST_P(Still56Test, TheEndOfTheAnimationTakesItAwayOnlyInTheEndingStages) {
  engine::GameObject* still = engine_->createObject("still_event_56(Clone)");
  still->addComponent<still_event_56>();
  engine::Ref<engine::GameObject> handle(still);
  engine_.frames(1);
  still->getComponent<still_event_56>()->receive("nextAction", std::string());
  engine_.frames(1);
  EXPECT_EQ(static_cast<bool>(handle), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Stages, Still56Test,
                         ::testing::Values(Case{6, 4, false}, Case{6, 5, false}, Case{6, 2, true}, Case{4, 4, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Stage" + std::to_string(info.param.chapter) + "_" +
                                  std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace game::stage_testing
