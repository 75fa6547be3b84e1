#pragma once
// The advertising kit as the advert manager uses it: start-up, one rewarded
// and one interstitial advert (load, is ready, show, with their event
// handlers) and two banners. Every handler is called on the game's main
// loop, never from inside the call that caused it.
//
// HouseAdKit is the implementation of this build: it shows the game's own
// card instead of fetching adverts from a network.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace game {

class AdKit {
 public:
  using Handler = std::function<void()>;
  using ErrorHandler = std::function<void(const std::string& error)>;
  using RewardHandler = std::function<void(const std::string& label, int amount)>;

  struct RewardedHandlers {
    Handler loaded;
    ErrorHandler loadFailed;
    ErrorHandler displayFailed;
    Handler hidden;
    RewardHandler rewardReceived;
  };
  struct InterstitialHandlers {
    Handler loaded;
    ErrorHandler loadFailed;
    Handler hidden;
    ErrorHandler displayFailed;
  };
  enum class BannerPosition { TopCenter, BottomCenter };

  virtual ~AdKit() = default;

  // --- start-up ---
  virtual void setInitializedHandler(Handler handler) = 0;
  // Accepted before initialise.
  virtual void setKey(const std::string& key) = 0;
  // Loads may be asked for right after.
  virtual void initialize() = 0;
  virtual void setVerboseLogging(bool on) = 0;

  // --- rewarded: the loaded or the load-failed handler follows a load ---
  virtual void setRewardedHandlers(RewardedHandlers handlers) = 0;
  virtual void loadRewarded(const std::string& unitId) = 0;
  virtual bool isRewardedReady(const std::string& unitId) const = 0;
  // The hidden handler follows when the player closes the advert; the
  // reward handler runs when the reward is earned.
  virtual void showRewarded(const std::string& unitId, const std::string& placement,
                            const std::string& customData) = 0;

  // --- interstitial ---
  virtual void setInterstitialHandlers(InterstitialHandlers handlers) = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual bool isInterstitialReady(const std::string& unitId) const = 0;
  virtual void showInterstitial(const std::string& unitId) = 0;

  // --- banners: hidden until shown ---
  virtual void createBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& unitId, const engine::Color& color) = 0;
  virtual void showBanner(const std::string& unitId) = 0;
  virtual void hideBanner(const std::string& unitId) = 0;
};

}  // namespace game
