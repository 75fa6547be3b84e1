// The thrown toys of the true ending (event57): each tap throws the next of
// Sayo's toys along its path to where it falls, and a third tap throws
// nothing. (The talk that follows the second toy is played by the 6-5
// walkthroughs on the shipped pack.)
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/stage/scripts/event57.h"
#include "tests/game/stage/BareEngine.h"

namespace game::stage_testing {
namespace {

class ThrownToysTest : public ::testing::Test {
 protected:
  ThrownToysTest() {
    still_ = engine_->createObject("event57obj(Clone)");
    engine_->createObject("img", still_);
    for (const char* toy : {"event57_1", "event57_2"}) engine_->createObject(toy, still_)->setActive(false);
    toys_ = still_->addComponent<event57>();
    toys_->path1 = marker("path1", {-560, -250});
    toys_->path1_1 = marker("path1_1", {-150, -290});
    toys_->path2 = marker("path2", {560, -250});
    toys_->path1_2 = marker("path1_2", {170, -300});
    engine_.frames(1);
  }

  engine::GameObject* marker(const std::string& name, engine::Vec2 at) {
    engine::GameObject* object = engine_->createObject(name, still_);
    object->setAnchoredPosition(at);
    return object;
  }
  bool shown(const char* toy) { return still_->find(toy)->activeSelf(); }
  engine::Vec2 at(const char* toy) { return still_->find(toy)->anchoredPosition(); }
  void tap() {
    toys_->receive("ctrlTap", {});
    engine_.frames(1);
  }

  BareEngine engine_;
  engine::GameObject* still_ = nullptr;
  event57* toys_ = nullptr;
};

TEST_F(ThrownToysTest, EachTapThrowsTheNextToyToWhereItFallsAndAThirdThrowsNothing) {
  tap();
  EXPECT_TRUE(shown("event57_1"));
  EXPECT_FALSE(shown("event57_2"));
  engine_.frames(70);  // past the 1 s flight
  EXPECT_FLOAT_EQ(at("event57_1").x, -150);
  EXPECT_FLOAT_EQ(at("event57_1").y, -290);

  tap();
  EXPECT_TRUE(shown("event57_2"));
  engine_.frames(70);
  EXPECT_FLOAT_EQ(at("event57_2").x, 170);

  // Inert: the toys stay where they fell, and Kunio's reel runs out
  // without a game scene to hand the talk to.
  tap();
  engine_.frames(10);
  EXPECT_FLOAT_EQ(at("event57_1").x, -150);
  EXPECT_FLOAT_EQ(at("event57_2").x, 170);
  engine_.frames(300);
  EXPECT_TRUE(toys_->bFirstTap && toys_->bSecondTap);
}

}  // namespace
}  // namespace game::stage_testing
