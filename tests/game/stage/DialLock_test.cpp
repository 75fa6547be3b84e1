// The workshop door's dial (bg23_Zoom): four wheels that start at "0000",
// each tap turning one wheel on by one digit with 9 going back to 0; the
// code opens the lock once, through the stage script's Unlock, and the
// dial ignores every tap after that.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/stage/scripts/Stg_4_2.h"
#include "game/stage/scripts/bg23_Zoom.h"
#include "tests/game/stage/BareEngine.h"

namespace game::stage_testing {
namespace {

std::string digitPicture(int digit) { return "ZoomBg/bg23_Zoom_num" + std::to_string(digit); }

class DialLockTest : public ::testing::Test {
 protected:
  DialLockTest() {
    engine::GameObject* scene = engine_->createObject("SceneManager");
    scene->setTag("SceneManager");
    stage = scene->addComponent<Stg_4_2>();
    engine::GameObject* zoom = engine_->createObject("bg23_Zoom");
    dial = zoom->addComponent<bg23_Zoom>();
    for (int digit = 0; digit < 10; ++digit) dial->ListNumberSprite.push_back(digitPicture(digit));
    for (int k = 0; k < 4; ++k) {
      engine::GameObject* wheel = engine_->createObject("wheel" + std::to_string(k), zoom);
      wheel->addComponent<engine::Image>()->spritePath = digitPicture(0);
      wheel->addComponent<engine::Button>();
      wheels.push_back(wheel);
      dial->ListNumberObject.emplace_back(wheel);
    }
    engine_.frames(1);
  }

  // Taps the wheel at `index` `times` times, as its button would be.
  void turn(int index, int times) {
    for (int k = 0; k < times; ++k) wheels[index]->getComponent<engine::Button>()->click();
  }
  std::string shown(int index) { return wheels[index]->getComponent<engine::Image>()->spritePath; }

  BareEngine engine_;
  Stg_4_2* stage = nullptr;
  bg23_Zoom* dial = nullptr;
  std::vector<engine::GameObject*> wheels;
};

TEST_F(DialLockTest, EachTapTurnsOneWheelOnAndNineGoesBackToZero) {
  EXPECT_EQ(dial->mCurrentString, "0000");
  turn(1, 1);
  EXPECT_EQ(dial->mCurrentString, "0100");
  EXPECT_EQ(shown(1), digitPicture(1));
  EXPECT_EQ(shown(0), digitPicture(0));
  turn(3, 9);
  EXPECT_EQ(dial->mCurrentString, "0109");
  EXPECT_EQ(shown(3), digitPicture(9));
  turn(3, 1);
  EXPECT_EQ(dial->mCurrentString, "0100");
  EXPECT_EQ(shown(3), digitPicture(0));
  EXPECT_FALSE(dial->isUnlock);
  EXPECT_FALSE(stage->bUnlocked);
}

TEST_F(DialLockTest, TheCodeOpensTheLockOnceAndLaterTapsDoNothing) {
  turn(0, 3);
  turn(1, 7);
  turn(2, 2);
  EXPECT_FALSE(stage->bUnlocked) << "three wheels of four do not open it";
  turn(3, 5);
  EXPECT_EQ(dial->mCurrentString, "3725");
  EXPECT_TRUE(dial->isUnlock);
  EXPECT_TRUE(stage->bUnlocked);
  turn(2, 4);
  EXPECT_EQ(dial->mCurrentString, "3725");
  EXPECT_EQ(shown(2), digitPicture(2));
}

TEST_F(DialLockTest, ATemplateMaySetAnotherCode) {
  dial->mCorrectString = "0001";
  turn(3, 1);
  EXPECT_TRUE(stage->bUnlocked);
}

}  // namespace
}  // namespace game::stage_testing
