// The eyelids (mabuta): the end of their animation starts the wake-up talk
// and takes them away in chapter 4, only takes them away in chapter 6, and
// leaves them over the screen in any other chapter. (Chapter 4's talk is
// played by the 4-2 walkthroughs on the shipped pack.)
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/scripts/mabuta.h"
#include "tests/game/stage/BareEngine.h"

namespace game::stage_testing {
namespace {

struct Case {
  int chapter;
  bool stays;
};

class EyelidsTest : public ::testing::TestWithParam<Case> {
 protected:
  EyelidsTest() {
    engine::GameObject* app = engine_->createObject("AppManager");
    engine_->dontDestroyOnLoad(*app);
    app->addComponent<AppManager>()->iPlayingChap = GetParam().chapter;
    engine_.frames(1);
  }

  BareEngine engine_;
};

TEST_P(EyelidsTest, TheEndOfTheAnimationTakesThemAwayOnlyWhereTheStoryWakesUp) {
  engine::GameObject* lids = engine_->createObject("mabuta(Clone)");
  lids->addComponent<mabuta>();
  engine::Ref<engine::GameObject> handle(lids);
  engine_.frames(1);
  lids->getComponent<mabuta>()->receive("startTalk", std::string("s2"));
  engine_.frames(1);
  EXPECT_EQ(static_cast<bool>(handle), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Chapters, EyelidsTest,
                         ::testing::Values(Case{4, false}, Case{5, true}, Case{6, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Chapter" + std::to_string(info.param.chapter);
                         });

}  // namespace
}  // namespace game::stage_testing
