/*
 * Drives the advertising kit from start-up through repeated load, show and reload. OverrideAwake
 * settles the kit, key and unit ids; start then hands the kit its handlers and asks for the first
 * loads. From there the kit's events keep the cycle going: a closed or undisplayed advert is
 * reloaded at once, a failed load after a growing wait. Screens hear of progress only through
 * MovieAdsCallBack.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"
#include "game/ads/AdSettings.h"
#include "game/ads/HouseAdKit.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "ads";
}

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

bool AdManager::receive(std::string_view name, const engine::MessageArg& arg) {
  // Maps message names to methods, so that scene objects can call them by name; a name not handled
  // here goes on to the base class.
  static const engine::MessageTable<AdManager> table{
      {"ShowRewards", &AdManager::ShowRewards},     {"ShowInterstitial", &AdManager::ShowInterstitial},
      {"ShowBanner", &AdManager::ShowBanner},       {"HideBanner", &AdManager::HideBanner},
      {"LoadRewardedAd", &AdManager::LoadRewardedAd}, {"LoadInterstitial", &AdManager::LoadInterstitial},
  };
  return table.dispatch(*this, name, arg) || SingletonMB<AdManager>::receive(name, arg);
}

double AdManager::RetryDelay(int32_t failures) {
  // The clamp bounds the exponent at both ends: 1 failure gives 2 s, 3 give 8 s, 6 or more give 64
  // s, and 0 or less gives 1 s.
  return std::pow(2.0, std::clamp(failures, 0, kMaxRetryExponent));
}

// The cast also gives null while no kit has been set, before OverrideAwake has run.
HouseAdKit* AdManager::houseKit() const { return dynamic_cast<HouseAdKit*>(kit_.get()); }

// Handlers, key and banners are given to the kit in start, so a kit set after that would have none
// of them.
void AdManager::setKit(std::unique_ptr<AdKit> kit) { kit_ = std::move(kit); }

void AdManager::OverrideAwake() {
  // A kit installed earlier through setKit is kept; the house kit is only the default.
  if (!kit_) kit_ = std::make_unique<HouseAdKit>(*this);
  const AdSettings settings = AdSettings::read(engine().resources());
  // An id already set, for instance by a template, wins over the settings; only empty ones are
  // filled.
  if (rewardedAdUnitId.empty()) rewardedAdUnitId = settings.rewardedAdUnitId;
  if (adInterstitialUnitId.empty()) adInterstitialUnitId = settings.adInterstitialUnitId;
  if (bannerAdUnitId_Bottom.empty()) bannerAdUnitId_Bottom = settings.bannerAdUnitId_Bottom;
  if (bannerAdUnitId_Top.empty()) bannerAdUnitId_Top = settings.bannerAdUnitId_Top;
  sdkKey_ = settings.sdkKey;
}

void AdManager::start() {
  // A second manager stops here, before it can start its kit or ask for adverts.
  if (instance.get() != this) return;
  engine::Log::info(kChannel, "Initialising the advertising kit");
  kit_->setInitializedHandler([] {});
  // The key goes in before initialize, and the loads below follow it, which is the order AdKit
  // asks for.
  kit_->setKey(sdkKey_);
  kit_->initialize();
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeBannerAdsTop();
  InitializeInterstitialAds();
  kit_->setVerboseLogging(true);
}

// --- rewarded ---

void AdManager::InitializeRewardedAds() {
  // The handlers hold a Ref, not a bare this, because the kit may call them later; if the manager
  // is gone by then, get() gives null and the call does nothing.
  engine::Ref<AdManager> self(this);
  AdKit::RewardedHandlers handlers;
  handlers.loaded = [self] {
    if (AdManager* m = self.get()) m->OnRewardedAdLoadedEvent();
  };
  handlers.loadFailed = [self](const std::string& error) {
    if (AdManager* m = self.get()) m->OnRewardedAdLoadFailedEvent(error);
  };
  handlers.displayFailed = [self](const std::string& error) {
    if (AdManager* m = self.get()) m->OnRewardedAdDisplayFailedEvent(error);
  };
  handlers.hidden = [self] {
    if (AdManager* m = self.get()) m->OnRewardedAdHiddenEvent();
  };
  handlers.rewardReceived = [self](const std::string& label, int amount) {
    if (AdManager* m = self.get()) m->OnRewardedAdReceivedRewardEvent(label, amount);
  };
  kit_->setRewardedHandlers(std::move(handlers));
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() { kit_->loadRewarded(rewardedAdUnitId); }

// A successful load ends the run of failures, so the next failure waits 2 s again.
void AdManager::OnRewardedAdLoadedEvent() { retryAttempt = 0; }

void AdManager::OnRewardedAdLoadFailedEvent(const std::string& error) {
  // Counted before the delay is worked out, so the first failure waits 2 s, not 1 s.
  ++retryAttempt;
  const double wait = RetryDelay(retryAttempt);
  engine::Log::debug(kChannel, "rewarded advert failed to load (" + error + "); next try in " +
                                   std::to_string(static_cast<int>(wait)) + " s");
  engine::Ref<AdManager> self(this);
  scheduler().invoke(std::string(kLoadRewardedCall), wait, [self] {
    if (AdManager* m = self.get()) m->LoadRewardedAd();
  });
}

void AdManager::OnRewardedAdDisplayFailedEvent(const std::string& error) {
  engine::Log::debug(kChannel, "rewarded advert failed to show (" + error + ")");
  // Reloads without a wait and leaves retryAttempt alone, since that counts failed loads only.
  LoadRewardedAd();
}

void AdManager::OnRewardedAdHiddenEvent() { LoadRewardedAd(); }

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string& /*label*/, int /*amount*/) {
  // Finished comes from the reward, not from closing the advert: one closed with no reward earned
  // reports only Started.
  CallDelegate(MovieAdsStatus::Finished);
}

void AdManager::ShowRewards() {
  if (!kit_->isRewardedReady(rewardedAdUnitId)) return;
  HideBanner();
  kit_->showRewarded(rewardedAdUnitId, "", "");
  // Kit handlers never run inside the call that caused them, so Started reaches the callback
  // before Finished can.
  CallDelegate(MovieAdsStatus::Started);
}

// --- interstitial ---

void AdManager::InitializeInterstitialAds() {
  engine::Ref<AdManager> self(this);
  AdKit::InterstitialHandlers handlers;
  handlers.loaded = [self] {
    if (AdManager* m = self.get()) m->OnInterstitialLoadedEvent();
  };
  handlers.loadFailed = [self](const std::string& error) {
    if (AdManager* m = self.get()) m->OnInterstitialLoadFailedEvent(error);
  };
  handlers.hidden = [self] {
    if (AdManager* m = self.get()) m->OnInterstitialHiddenEvent();
  };
  handlers.displayFailed = [self](const std::string& error) {
    if (AdManager* m = self.get()) m->OnInterstitialDisplayFailedEvent(error);
  };
  kit_->setInterstitialHandlers(std::move(handlers));
  LoadInterstitial();
}

void AdManager::LoadInterstitial() { kit_->loadInterstitial(adInterstitialUnitId); }

void AdManager::OnInterstitialLoadedEvent() { retryInterstitialAttempt = 0; }

void AdManager::OnInterstitialLoadFailedEvent(const std::string& error) {
  // Interstitial failures have their own count, so trouble with one kind of advert does not
  // lengthen the wait of the other.
  ++retryInterstitialAttempt;
  const double wait = RetryDelay(retryInterstitialAttempt);
  engine::Log::debug(kChannel, "interstitial advert failed to load (" + error + "); next try in " +
                                   std::to_string(static_cast<int>(wait)) + " s");
  engine::Ref<AdManager> self(this);
  scheduler().invoke(std::string(kLoadInterstitialCall), wait, [self] {
    if (AdManager* m = self.get()) m->LoadInterstitial();
  });
}

void AdManager::OnInterstitialDisplayFailedEvent(const std::string& error) {
  engine::Log::debug(kChannel, "interstitial advert failed to show (" + error + ")");
  LoadInterstitial();
}

void AdManager::OnInterstitialHiddenEvent() { LoadInterstitial(); }

void AdManager::ShowInterstitial() {
  HideBanner();
  if (!kit_->isInterstitialReady(adInterstitialUnitId)) return;
  kit_->showInterstitial(adInterstitialUnitId);
  CallDelegate(MovieAdsStatus::Started);
}

// --- banners ---

void AdManager::InitializeBannerAds() {
  kit_->createBanner(bannerAdUnitId_Bottom, AdKit::BannerPosition::BottomCenter);
  kit_->setBannerBackgroundColor(bannerAdUnitId_Bottom, engine::Color(0, 0, 0, 1));
}

void AdManager::InitializeBannerAdsTop() {
  kit_->createBanner(bannerAdUnitId_Top, AdKit::BannerPosition::TopCenter);
  kit_->setBannerBackgroundColor(bannerAdUnitId_Top, engine::Color(0, 0, 0, 1));
}

void AdManager::ShowBanner() {
  kit_->showBanner(bannerAdUnitId_Bottom);
  kit_->showBanner(bannerAdUnitId_Top);
}

void AdManager::HideBanner() {
  kit_->hideBanner(bannerAdUnitId_Bottom);
  kit_->hideBanner(bannerAdUnitId_Top);
}

// --- reporting ---

void AdManager::CallDelegate(MovieAdsStatus status) {
  if (MovieAdsCallBack) MovieAdsCallBack(status);
}

}  // namespace game
