// The walkthrough command that watches the house advert on screen to its
// end, on the shipped pack with an advert manager of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/HouseAdKit.h"
#include "tests/apps/WalkCommandTest.h"

namespace {

// On the shipped pack, whose start-up scene carries the advert manager.
class AdCommands : public player_testing::WalkCommandTest {
 protected:
  AdCommands() : WalkCommandTest("adcmd", {}, std::filesystem::path(ASHWOOD_SOURCE_DIR) / "assets") {}
  void SetUp() override {
    game::AdManager::ResetInstance();
    WalkCommandTest::SetUp();
    start();
    engine::Engine& e = session_->engine();
    e.stepFrames(1, 1.0 / 60.0);
    ads_ = game::AdManager::Instance();
    ASSERT_NE(ads_, nullptr);
    ads_->MovieAdsCallBack = [this](game::MovieAdsStatus status) { statuses_.push_back(status); };
  }
  void TearDown() override {
    session_.reset();
    game::AdManager::ResetInstance();
    WalkCommandTest::TearDown();
  }

  game::AdManager* ads_ = nullptr;
  std::vector<game::MovieAdsStatus> statuses_;
};

TEST_F(AdCommands, WatchAdCompletesTheShowingAdvertAndFailsWhenNoneShows) {
  EXPECT_EQ(run("wait 2\nwatch-ad\n"), 1);
  EXPECT_TRUE(printed("watch-ad: no advert is showing")) << output_.str();

  ads_->ShowRewards();
  ASSERT_NE(ads_->houseKit()->showingCard(), nullptr);
  EXPECT_EQ(run("wait 1\nwatch-ad\n"), 0) << output_.str();
  EXPECT_EQ(ads_->houseKit()->showingCard(), nullptr);
  EXPECT_EQ(statuses_, (std::vector<game::MovieAdsStatus>{game::MovieAdsStatus::Started,
                                                          game::MovieAdsStatus::Finished}));
}

}  // namespace
