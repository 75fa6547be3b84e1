// The walkthrough command that watches the house advert on screen to its
// end, on the shipped pack with an advert manager of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/player/GameCommands.h"
#include "apps/player/GameSession.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/HouseAdKit.h"
#include "game/app/GlobalData.h"

namespace fs = std::filesystem;

namespace {

class AdCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    game::AdManager::ResetInstance();
    scratch_ = fs::temp_directory_path() / ("ashwood-adcmd-" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    player::GameOptions options;
    options.assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
    options.prefs = scratch_ / "prefs.sqlite";
    session_ = std::make_unique<player::GameSession>(std::move(options));
    engine::Engine& e = session_->engine();
    // The start-up scene of the shipped pack carries the advert manager.
    e.stepFrames(1, 1.0 / 60.0);
    ads_ = game::AdManager::Instance();
    ASSERT_NE(ads_, nullptr);
    ads_->MovieAdsCallBack = [this](game::MovieAdsStatus status) { statuses_.push_back(status); };
  }
  void TearDown() override {
    session_.reset();
    game::AdManager::ResetInstance();
    game::GlobalData::ResetStatics();
    fs::remove_all(scratch_);
  }

  int run(std::string_view script) {
    output_.str("");
    player::Walkthrough walkthrough(session_->engine(), session_->prefs(), output_, scratch_ / "shots");
    player::addGameCommands(walkthrough);
    return walkthrough.run(script);
  }
  bool printed(std::string_view text) const { return output_.str().find(text) != std::string::npos; }

  fs::path scratch_;
  std::unique_ptr<player::GameSession> session_;
  std::ostringstream output_;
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
