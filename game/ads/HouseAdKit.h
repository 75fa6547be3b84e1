#pragma once
// The advertising kit of this build: "house" adverts for the game itself.
// A load succeeds after a short wait; showing puts the card
// "Common/HouseAd" (see HouseAdCard) over the whole screen, below the
// object of the component that owns the kit. A rewarded card that counts
// down to the end earns the reward and closes; closing it early only hides
// it. Handlers run from the owner's timers or from the card, on the main
// loop.
//
// Tests make loads fail with failNextLoads; the kit keeps the game time of
// every load request.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ads/AdKit.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class HouseAdCard;

class HouseAdKit : public AdKit {
 public:
  enum class Kind { Rewarded, Interstitial };

  static constexpr std::string_view kCardTemplate = "Common/HouseAd";
  static constexpr double kLoadSeconds = 1.0;
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kInterstitialSeconds = 3;
  static constexpr std::string_view kRewardLabel = "continue";

  // `host` times the kit and holds the card; it owns the kit and so
  // outlives it.
  explicit HouseAdKit(engine::Component& host);

  double loadSeconds = kLoadSeconds;
  float rewardedSeconds = kRewardedSeconds;
  float interstitialSeconds = kInterstitialSeconds;

  // The next `count` loads of that kind fail.
  void failNextLoads(Kind kind, int count);
  // Game times at which loads of that kind were asked for.
  const std::vector<double>& loadRequestTimes(Kind kind) const;
  // The card on screen, or null.
  HouseAdCard* showingCard() const;
  // Counts the showing card down to its end at once; false when none shows.
  bool completeShowing();
  bool initialized() const { return initialized_; }
  bool verbose() const { return verbose_; }
  const std::string& key() const { return key_; }
  bool bannerShown(BannerPosition position) const;
  // The banners created so far.
  size_t bannerCount() const { return banners_.size(); }

  // --- AdKit ---
  void setInitializedHandler(Handler handler) override;
  void setKey(const std::string& key) override;
  void initialize() override;
  void setVerboseLogging(bool on) override;
  void setRewardedHandlers(RewardedHandlers handlers) override;
  void loadRewarded(const std::string& unitId) override;
  bool isRewardedReady(const std::string& unitId) const override;
  void showRewarded(const std::string& unitId, const std::string& placement, const std::string& customData) override;
  void setInterstitialHandlers(InterstitialHandlers handlers) override;
  void loadInterstitial(const std::string& unitId) override;
  bool isInterstitialReady(const std::string& unitId) const override;
  void showInterstitial(const std::string& unitId) override;
  void createBanner(const std::string& unitId, BannerPosition position) override;
  void setBannerBackgroundColor(const std::string& unitId, const engine::Color& color) override;
  void showBanner(const std::string& unitId) override;
  void hideBanner(const std::string& unitId) override;

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    int failuresLeft = 0;
    std::vector<double> requests;
  };
  struct Banner {
    std::string unitId;
    BannerPosition position;
    engine::Color background;
    bool shown = false;
  };

  Slot& slot(Kind kind) { return kind == Kind::Rewarded ? rewarded_ : interstitial_; }
  const Slot& slot(Kind kind) const { return kind == Kind::Rewarded ? rewarded_ : interstitial_; }
  void load(Kind kind);
  void finishLoad(Kind kind);
  void show(Kind kind);
  void cardEnded(Kind kind, bool watched);
  void loadFailed(Kind kind, const std::string& error);
  void displayFailed(Kind kind, const std::string& error);
  void hidden(Kind kind);
  void setBannerShown(const std::string& unitId, bool shown);
  void trace(const std::string& text) const;
  static std::string_view name(Kind kind) { return kind == Kind::Rewarded ? "rewarded" : "interstitial"; }

  engine::Component& host_;
  Handler initializedHandler_;
  RewardedHandlers rewardedHandlers_;
  InterstitialHandlers interstitialHandlers_;
  Slot rewarded_;
  Slot interstitial_;
  std::vector<Banner> banners_;
  engine::Ref<engine::GameObject> card_;
  std::string key_;
  bool initialized_ = false;
  bool verbose_ = false;
};

}  // namespace game
