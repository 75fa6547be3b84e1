#pragma once
// The game's only contact with the advertising kit. It starts the kit once,
// keeps one rewarded and one interstitial advert loaded (reloading after
// every use and failure; after a failed load it waits 2, 4, 8, 16, 32 and
// then 64 s for every further failure), creates a banner at the top and one
// at the bottom of the screen, and tells the screen that asked for an
// advert how it went through one callback slot.
//
// A long-lived single object: it lives on a scene object that survives
// scene changes; a second manager destroys its own object. Its kit is the
// house kit (HouseAdKit), whose cards it holds below its own object; the
// key and unit ids come from AdSettings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ads/AdKit.h"
#include "game/ads/MovieAdsStatus.h"
#include "game/app/ui/SingletonMB.h"

namespace game {

class HouseAdKit;

class AdManager : public SingletonMB<AdManager> {
 public:
  static constexpr std::string_view kTypeName = "AdManager";
  // The longest wait between failed loads is 2^6 s.
  static constexpr int kMaxRetryExponent = 6;
  static constexpr std::string_view kLoadRewardedCall = "LoadRewardedAd";
  static constexpr std::string_view kLoadInterstitialCall = "LoadInterstitial";

  AdManager();
  ~AdManager() override;

  // The one callback slot: set by each caller just before it asks for an
  // advert; never cleared.
  std::function<void(MovieAdsStatus)> MovieAdsCallBack;
  std::string rewardedAdUnitId;
  int32_t retryAttempt = 0;
  std::string adInterstitialUnitId;
  int32_t retryInterstitialAttempt = 0;
  std::string bannerAdUnitId_Bottom;
  std::string bannerAdUnitId_Top;

  // The wait before the next load after `failures` failed loads in a row.
  static double RetryDelay(int32_t failures);

  // Shows the rewarded advert when one is ready (banners hidden, Started
  // reported); otherwise nothing happens.
  void ShowRewards();
  // Hides the banners, then shows the interstitial when one is ready.
  void ShowInterstitial();
  // Bottom banner, then top banner.
  void ShowBanner();
  void HideBanner();

  // Start-up steps, also callable again.
  void InitializeRewardedAds();
  void InitializeInterstitialAds();
  void InitializeBannerAds();
  void InitializeBannerAdsTop();
  void LoadRewardedAd();
  void LoadInterstitial();

  // Calls MovieAdsCallBack with the status when the slot is set.
  void CallDelegate(MovieAdsStatus status);

  // --- kit handlers ---
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdLoadFailedEvent(const std::string& error);
  void OnRewardedAdDisplayFailedEvent(const std::string& error);
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdReceivedRewardEvent(const std::string& label, int amount);
  void OnInterstitialLoadedEvent();
  void OnInterstitialLoadFailedEvent(const std::string& error);
  void OnInterstitialDisplayFailedEvent(const std::string& error);
  void OnInterstitialHiddenEvent();

  AdKit* kit() const { return kit_.get(); }
  // The house kit, or null when another kit was installed.
  HouseAdKit* houseKit() const;
  // Replaces the kit before the manager starts (tests).
  void setKit(std::unique_ptr<AdKit> kit);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 protected:
  void OverrideAwake() override;

 private:
  std::unique_ptr<AdKit> kit_;
  // The kit's key, from the settings.
  std::string sdkKey_;
};

}  // namespace game
