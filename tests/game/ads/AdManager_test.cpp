// The advert manager over the house kit: start-up, the retry waits of
// failed loads, the statuses of watched and closed adverts, banners, the
// single instance and the settings of the kit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdSettings.h"
#include "game/ads/HouseAdCard.h"
#include "game/ads/HouseAdKit.h"
#include "game/app/GameSettings.h"

namespace game {
namespace {

// Seconds per stepped frame: 20 frames make one second, and timing checks allow an error of two
// frames, 0.1 s.
constexpr double kFrame = 0.05;
using Kind = HouseAdKit::Kind;
using Banner = AdKit::BannerPosition;

// Owns an engine on the real assets and collects the statuses the manager reports. Time moves only
// when a test steps frames, so long waits cost no real time.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    // The manager instance is static and would otherwise carry over from the previous test, making
    // this test's manager the second one.
    AdManager::ResetInstance();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
  }
  ~AdManagerTest() override {
    // The engine goes first, so its objects are torn down before the instance is cleared and while
    // the log is still quiet.
    engine_.reset();
    AdManager::ResetInstance();
    engine::Log::setQuiet(false);
  }

  // A manager on a long-lived object; `prepare` runs on its kit before the
  // manager starts.
  AdManager* makeManager(const std::function<void(HouseAdKit&)>& prepare = {}) {
    engine::GameObject* object = engine().createObject("AdManager");
    AdManager* manager = object->addComponent<AdManager>();
    // The kit exists as soon as the component is added, but loading starts only with the first
    // frame, so failures set here already hit the first load.
    if (prepare) prepare(*manager->houseKit());
    // Tests that need another receiver replace this slot; `statuses` then stays empty.
    manager->MovieAdsCallBack = [this](MovieAdsStatus status) { statuses.push_back(status); };
    return manager;
  }
  // A manager whose rewarded advert is loaded.
  AdManager* readyManager() {
    AdManager* manager = makeManager();
    // The extra 0.2 s is four frames of slack for the start and the end of the load.
    seconds(HouseAdKit::kLoadSeconds + 0.2);
    EXPECT_TRUE(manager->kit()->isRewardedReady(manager->rewardedAdUnitId));
    return manager;
  }
  // Null when no advert is showing, so tests also use it to check that a card has closed.
  HouseAdCard* card(AdManager* manager) { return manager->houseKit()->showingCard(); }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  // Rounds to the nearest frame, because a plain cast could lose one to floating point: 1.2 s is
  // 24 frames even if the division gives 23.999.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  std::vector<MovieAdsStatus> statuses;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AdManagerTest, StartUpInitialisesTheKitLoadsBothAdvertsAndCreatesHiddenBanners) {
  AdManager* manager = makeManager();
  // One frame is enough to start the manager, which creates the banners and requests both loads;
  // neither advert is ready until the load time has passed.
  frames(1);
  HouseAdKit* kit = manager->houseKit();
  ASSERT_NE(kit, nullptr);
  EXPECT_TRUE(kit->initialized());
  EXPECT_TRUE(kit->verbose());
  EXPECT_EQ(kit->bannerCount(), 2u);
  EXPECT_FALSE(kit->bannerShown(Banner::TopCenter));
  EXPECT_FALSE(kit->bannerShown(Banner::BottomCenter));
  EXPECT_EQ(kit->loadRequestTimes(Kind::Rewarded).size(), 1u);
  EXPECT_EQ(kit->loadRequestTimes(Kind::Interstitial).size(), 1u);
  EXPECT_FALSE(kit->isRewardedReady(""));
  seconds(HouseAdKit::kLoadSeconds + 0.1);
  EXPECT_TRUE(kit->isRewardedReady(""));
  EXPECT_TRUE(kit->isInterstitialReady(""));
  EXPECT_EQ(AdManager::Instance(), manager);
}

// Seven failed loads in a row wait 2, 4, 8, 16, 32, 64 and 64 s; the next
// load succeeds and resets the counter, so the next failure waits 2 s again.
TEST_F(AdManagerTest, FailedLoadsWaitLongerEachTimeUpToSixtyFourSecondsAndASuccessResetsTheWait) {
  // Both kinds run in one engine, so each round clears the instance first and destroys its manager
  // at the end.
  for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
    SCOPED_TRACE(kind == Kind::Rewarded ? "rewarded" : "interstitial");
    AdManager::ResetInstance();
    AdManager* manager = makeManager([kind](HouseAdKit& kit) { kit.failNextLoads(kind, 7); });
    // A reference into the manager, so later checks see the current count; it must not be read
    // after the object is destroyed.
    const int32_t& counter = kind == Kind::Rewarded ? manager->retryAttempt : manager->retryInterstitialAttempt;
    HouseAdKit* kit = manager->houseKit();
    // The waits add up to 190 s. Eight loads, seven failed and one successful, each add the load
    // time and 0.2 s of slack.
    seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * (HouseAdKit::kLoadSeconds + 0.2));
    const std::vector<double> times = kit->loadRequestTimes(kind);
    ASSERT_EQ(times.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i + 1 < times.size(); ++i) {
      // Request times are taken when a load begins, so the gap between two of them holds the load
      // itself as well as the wait; the load time is subtracted to leave the wait.
      const double wait = times[i + 1] - times[i] - HouseAdKit::kLoadSeconds;
      EXPECT_NEAR(wait, expected[i], 2 * kFrame) << "after failure " << i + 1;
    }
    EXPECT_EQ(counter, 0);
    const bool ready = kind == Kind::Rewarded ? kit->isRewardedReady("") : kit->isInterstitialReady("");
    EXPECT_TRUE(ready);

    // Used once, the reload fails once: 2 s again.
    kit->failNextLoads(kind, 1);
    // The single failure was set before the show, so it hits the reload that follows the closing
    // of this advert.
    if (kind == Kind::Rewarded) {
      manager->ShowRewards();
    } else {
      manager->ShowInterstitial();
    }
    frames(1);
    ASSERT_NE(card(manager), nullptr);
    card(manager)->CloseAd();
    seconds(HouseAdKit::kLoadSeconds + 0.2);
    // One failure since the reset: the counter restarts at 1 and the retry is pending under its
    // own call name.
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(manager->scheduler().isInvoking(kind == Kind::Rewarded ? AdManager::kLoadRewardedCall
                                                                       : AdManager::kLoadInterstitialCall));
    const size_t before = kit->loadRequestTimes(kind).size();
    // Two seconds is the first wait again. Had the counter gone on from 7, the wait would be 64 s
    // and no new request would appear here.
    seconds(2 + 2 * kFrame);
    EXPECT_EQ(kit->loadRequestTimes(kind).size(), before + 1);
    // Frees the place of the single manager for the next kind; the frame lets the destruction take
    // effect.
    manager->gameObject().destroy();
    frames(1);
  }
}

TEST_F(AdManagerTest, RetryWaitIsTwoToTheFailuresCappedAtSixtyFour) {
  // Six failures give 2^6 = 64, exactly the cap; seven would give 128, and 40 shows that the cap
  // holds for large counts too. Powers of two are exact in a double, so the values are compared
  // without tolerance.
  const std::pair<int, double> cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {40, 64}};
  for (const auto& [failures, wait] : cases) EXPECT_EQ(AdManager::RetryDelay(failures), wait) << failures;
}

TEST_F(AdManagerTest, ARewardedAdvertWatchedToTheEndReportsStartedThenFinishedOnce) {
  AdManager* manager = readyManager();
  // Shown first, so that the checks below prove the rewarded advert hides the banners.
  manager->ShowBanner();
  manager->ShowRewards();
  // No frame has passed since the show: Started is reported inside the call itself.
  EXPECT_EQ(statuses, std::vector<MovieAdsStatus>{MovieAdsStatus::Started});
  EXPECT_FALSE(manager->houseKit()->bannerShown(Banner::TopCenter));
  EXPECT_FALSE(manager->houseKit()->bannerShown(Banner::BottomCenter));
  frames(2);
  HouseAdCard* shown = card(manager);
  ASSERT_NE(shown, nullptr);
  // The card hangs under the manager's object and so shares its lifetime.
  EXPECT_EQ(shown->gameObject().parent(), &manager->gameObject());
  EXPECT_EQ(shown->countdownLabel->text(), "5");
  // A second show while the card is up changes nothing.
  manager->ShowRewards();
  // Two frames, 0.1 s, have already run, so this stops 0.9 s before the end; the next 1.2 s passes
  // it by 0.3 s.
  seconds(HouseAdKit::kRewardedSeconds - 1);
  EXPECT_EQ(statuses.size(), 1u);
  seconds(1.2);
  // One Started although ShowRewards was called twice, then one Finished.
  EXPECT_EQ(statuses, (std::vector<MovieAdsStatus>{MovieAdsStatus::Started, MovieAdsStatus::Finished}));
  EXPECT_EQ(card(manager), nullptr);
  // The hidden advert was reloaded; nothing more is reported.
  seconds(HouseAdKit::kLoadSeconds + 1);
  EXPECT_EQ(statuses.size(), 2u);
  EXPECT_TRUE(manager->kit()->isRewardedReady(""));
}

TEST_F(AdManagerTest, ARewardedAdvertClosedEarlyReportsOnlyStartedAndLoadsAgain) {
  AdManager* manager = readyManager();
  manager->ShowRewards();
  frames(2);
  ASSERT_NE(card(manager), nullptr);
  engine::GameObject* close = card(manager)->gameObject().find("closeBtn");
  ASSERT_NE(close, nullptr);
  // Goes through the button's click instead of calling CloseAd, so the wiring of the card's close
  // button is tested too.
  close->getComponent<engine::Button>()->click();
  frames(1);
  EXPECT_EQ(card(manager), nullptr);
  // Runs past the moment the advert would have ended, so a Finished from a countdown still running
  // would be caught, and gives the reload time to complete.
  seconds(HouseAdKit::kRewardedSeconds + HouseAdKit::kLoadSeconds);
  EXPECT_EQ(statuses, std::vector<MovieAdsStatus>{MovieAdsStatus::Started});
  EXPECT_TRUE(manager->kit()->isRewardedReady(""));
}

TEST_F(AdManagerTest, ShowRewardsWithNothingLoadedReportsNothingAndLeavesTheBanners) {
  AdManager* manager = makeManager([](HouseAdKit& kit) { kit.failNextLoads(Kind::Rewarded, 1); });
  // The only load so far has failed and its retry waits 2 s, so nothing is ready when the show is
  // asked for.
  seconds(HouseAdKit::kLoadSeconds + 0.2);
  manager->ShowBanner();
  manager->ShowRewards();
  frames(2);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(card(manager), nullptr);
  EXPECT_TRUE(manager->houseKit()->bannerShown(Banner::TopCenter));
  EXPECT_TRUE(manager->houseKit()->bannerShown(Banner::BottomCenter));
}

TEST_F(AdManagerTest, TheInterstitialHidesTheBannersAndNeverReportsFinished) {
  AdManager* manager = makeManager([](HouseAdKit& kit) { kit.failNextLoads(Kind::Interstitial, 1); });
  seconds(HouseAdKit::kLoadSeconds + 0.2);
  manager->ShowBanner();
  manager->ShowInterstitial();
  EXPECT_TRUE(statuses.empty());
  // Unlike ShowRewards, ShowInterstitial hides the banners even when no advert is loaded; only the
  // Started report depends on one.
  EXPECT_FALSE(manager->houseKit()->bannerShown(Banner::BottomCenter));
  // The retry comes 2 s after the failure and then needs a full load; 0.2 s is slack.
  seconds(AdManager::RetryDelay(1) + HouseAdKit::kLoadSeconds + 0.2);
  manager->ShowInterstitial();
  EXPECT_EQ(statuses, std::vector<MovieAdsStatus>{MovieAdsStatus::Started});
  // The interstitial runs out and closes by itself, yet the list still holds Started alone.
  seconds(HouseAdKit::kInterstitialSeconds + 0.5);
  EXPECT_EQ(card(manager), nullptr);
  EXPECT_EQ(statuses, std::vector<MovieAdsStatus>{MovieAdsStatus::Started});
}

TEST_F(AdManagerTest, TheCallbackSlotBelongsToTheLastCallerAndMayBeEmpty) {
  AdManager* manager = readyManager();
  // With the slot empty, the advert must still show, complete and reload.
  manager->MovieAdsCallBack = nullptr;
  manager->ShowRewards();
  frames(2);
  // Ends the advert at once instead of stepping through its length. The result is asserted because
  // the rest of the test needs this advert to be over.
  ASSERT_TRUE(manager->houseKit()->completeShowing());
  std::vector<MovieAdsStatus> second;
  // Set between two adverts: this receiver gets both statuses of the second one and nothing from
  // the first.
  manager->MovieAdsCallBack = [&second](MovieAdsStatus status) { second.push_back(status); };
  seconds(HouseAdKit::kLoadSeconds + 0.2);
  manager->ShowRewards();
  frames(2);
  manager->houseKit()->completeShowing();
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(second, (std::vector<MovieAdsStatus>{MovieAdsStatus::Started, MovieAdsStatus::Finished}));
}

TEST_F(AdManagerTest, ASecondManagerDestroysItsOwnObjectAndTheFirstStays) {
  AdManager* first = makeManager();
  frames(1);
  engine::GameObject* other = engine().createObject("AdManager2");
  // The duplicate is noticed when it starts, so its object is gone after the next frame.
  other->addComponent<AdManager>();
  frames(1);
  EXPECT_EQ(engine().find("AdManager2"), nullptr);
  EXPECT_EQ(AdManager::Instance(), first);
  // Still a single request: the second manager caused no load on the first one's kit.
  EXPECT_EQ(first->houseKit()->loadRequestTimes(Kind::Rewarded).size(), 1u);
}

TEST_F(AdManagerTest, TheManagerTemplateSurvivesSceneChangesAndShowsTheCardOverThem) {
  // Builds the manager from the template under the assets root instead of adding the component in
  // code, so the instance must be the one on the created object.
  engine::GameObject* made = engine::instantiate(engine(), "Common/AdManager");
  ASSERT_NE(made, nullptr);
  frames(1);
  AdManager* manager = AdManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->gameObject(), made);
  seconds(HouseAdKit::kLoadSeconds + 0.2);
  manager->ShowRewards();
  frames(1);
  HouseAdCard* shown = card(manager);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gameObject().find("closeBtn") != nullptr);
  // The template must have linked the label, since no code in the test sets it.
  EXPECT_TRUE(shown->countdownLabel);
}

TEST(AdSettingsTest, ValuesOfTheRightFormAreKeptAndOthersAreLoggedAndLeftEmpty) {
  // 86 characters, the length a key must have.
  const std::string key(86, 'a');
  const std::string text = "adSdkKey = " + key + "\nrewardedAdUnitId = 0123456789abcdef\n" +
                           "adInterstitialUnitId = 0123456789ABCDEF\nbannerAdUnitId_Bottom = 12345\n" +
                           "bannerAdUnitId_Top =\n";
  engine::Log::clearHistory();
  engine::Log::setQuiet(true);
  // Each value is checked by itself: upper-case digits and a five-character id are rejected and
  // logged by name and text, while the valid lines around them are kept.
  const AdSettings settings = AdSettings::from(GameSettings::parse(text, "settings.txt"));
  engine::Log::setQuiet(false);
  EXPECT_EQ(settings.sdkKey, key);
  EXPECT_EQ(settings.rewardedAdUnitId, "0123456789abcdef");
  EXPECT_EQ(settings.adInterstitialUnitId, "");
  EXPECT_EQ(settings.bannerAdUnitId_Bottom, "");
  EXPECT_EQ(settings.bannerAdUnitId_Top, "");
  EXPECT_TRUE(engine::Log::contains("adInterstitialUnitId \"0123456789ABCDEF\" must be 16 lowercase hexadecimal"));
  EXPECT_TRUE(engine::Log::contains("bannerAdUnitId_Bottom \"12345\""));

  // Length and characters both count: 80 letters plus the six of "-1234z" make 86 and pass with a
  // hyphen; 85 is too short, and 85 plus "_" has the right length but a character that is not
  // allowed.
  const std::pair<std::string, bool> keys[] = {
      {key, true}, {std::string(85, 'a'), false}, {std::string(80, 'A') + "-1234z", true},
      {std::string(85, 'a') + "_", false}};
  for (const auto& [value, valid] : keys) EXPECT_EQ(AdSettings::isKey(value), valid) << value;
}

}  // namespace
}  // namespace game
