/*
 * Plays the part of an advertising kit with local cards and timers on the host's scheduler. Each
 * kind has a slot that goes from idle to loading to ready, and show uses the ready state up to put
 * a card on screen. One card can be up at a time, shared by both kinds through card_. The card's
 * two actions lead to cardEnded, which removes it and then tells the owner. Unit ids matter for
 * banners alone, which are kept as records.
 */
#include "game/ads/HouseAdKit.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"
#include "game/ads/HouseAdCard.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "ads";
}

HouseAdKit::HouseAdKit(engine::Component& host) : host_(host) {}

void HouseAdKit::trace(const std::string& text) const {
  if (verbose_) engine::Log::debug(kChannel, "house kit: " + text);
}

// A negative count becomes 0. With 2, the next two loads that run to their end fail and the third
// succeeds; a request ignored by load uses none up.
void HouseAdKit::failNextLoads(Kind kind, int count) { slot(kind).failuresLeft = std::max(0, count); }

const std::vector<double>& HouseAdKit::loadRequestTimes(Kind kind) const { return slot(kind).requests; }

HouseAdCard* HouseAdKit::showingCard() const {
  engine::GameObject* card = card_.get();
  return card ? card->getComponent<HouseAdCard>() : nullptr;
}

bool HouseAdKit::completeShowing() {
  HouseAdCard* card = showingCard();
  // A finished card is refused, so true means that this call ended the card.
  if (!card || card->finished()) return false;
  card->Complete();
  return true;
}

// --- start-up ---

void HouseAdKit::setInitializedHandler(Handler handler) { initializedHandler_ = std::move(handler); }

void HouseAdKit::setKey(const std::string& key) { key_ = key; }

void HouseAdKit::initialize() {
  initialized_ = true;
  // Initialisation ends at once here; the handler still runs on a later frame,
  // as a kit that starts up in the background would call it.
  host_.scheduler().wait(0, [this] {
    if (initializedHandler_) initializedHandler_();
  });
}

void HouseAdKit::setVerboseLogging(bool on) { verbose_ = on; }

// --- loads ---

void HouseAdKit::setRewardedHandlers(RewardedHandlers handlers) { rewardedHandlers_ = std::move(handlers); }

void HouseAdKit::setInterstitialHandlers(InterstitialHandlers handlers) {
  interstitialHandlers_ = std::move(handlers);
}

void HouseAdKit::loadRewarded(const std::string& /*unitId*/) { load(Kind::Rewarded); }

void HouseAdKit::loadInterstitial(const std::string& /*unitId*/) { load(Kind::Interstitial); }

bool HouseAdKit::isRewardedReady(const std::string& /*unitId*/) const { return rewarded_.ready; }

bool HouseAdKit::isInterstitialReady(const std::string& /*unitId*/) const { return interstitial_.ready; }

void HouseAdKit::load(Kind kind) {
  Slot& s = slot(kind);
  // The time is noted before the check below, so requests that are ignored because an advert is
  // loading or ready are counted too.
  s.requests.push_back(host_.engine().clock().time());
  if (s.ready || s.loading) return;
  s.loading = true;
  trace(std::string(name(kind)) + " load");
  host_.scheduler().wait(loadSeconds, [this, kind] { finishLoad(kind); });
}

void HouseAdKit::finishLoad(Kind kind) {
  Slot& s = slot(kind);
  // Cleared before any handler runs, so that a handler may ask for the next load at once;
  // otherwise load would take it for a repeat and ignore it.
  s.loading = false;
  if (s.failuresLeft > 0) {
    --s.failuresLeft;
    loadFailed(kind, "no house advert available");
    return;
  }
  s.ready = true;
  trace(std::string(name(kind)) + " loaded");
  const Handler& loaded = kind == Kind::Rewarded ? rewardedHandlers_.loaded : interstitialHandlers_.loaded;
  if (loaded) loaded();
}

void HouseAdKit::loadFailed(Kind kind, const std::string& error) {
  trace(std::string(name(kind)) + " load failed: " + error);
  const ErrorHandler& failed =
      kind == Kind::Rewarded ? rewardedHandlers_.loadFailed : interstitialHandlers_.loadFailed;
  if (failed) failed(error);
}

// --- showing ---

void HouseAdKit::showRewarded(const std::string& /*unitId*/, const std::string& /*placement*/,
                              const std::string& /*customData*/) {
  show(Kind::Rewarded);
}

void HouseAdKit::showInterstitial(const std::string& /*unitId*/) { show(Kind::Interstitial); }

void HouseAdKit::show(Kind kind) {
  Slot& s = slot(kind);
  if (!s.ready) {
    // Failures to show are reported through the scheduler, so the caller's show call has returned
    // before its displayFailed handler runs.
    host_.scheduler().wait(0, [this, kind] { displayFailed(kind, "no advert loaded"); });
    return;
  }
  // This check comes before ready is cleared: the loaded advert is kept and can be shown once the
  // present card has gone.
  if (card_) {
    host_.scheduler().wait(0, [this, kind] { displayFailed(kind, "another advert is showing"); });
    return;
  }
  // Showing uses the advert up, even when the card then can't be made; another load is needed
  // before the next show.
  s.ready = false;
  engine::GameObject* card = uGUITools::AddChildOriginal(host_.engine(), &host_.gameObject(), kCardTemplate);
  HouseAdCard* control = card ? card->getComponent<HouseAdCard>() : nullptr;
  if (!control) {
    engine::Log::error(kChannel, "house advert: the template \"" + std::string(kCardTemplate) +
                                     "\" did not make a card with a HouseAdCard");
    if (card) card->destroy();
    host_.scheduler().wait(0, [this, kind] { displayFailed(kind, "no advert card"); });
    return;
  }
  trace(std::string(name(kind)) + " shown");
  card_ = card;
  // Set right after creation because the card copies seconds on its first update; a later change
  // would not alter the countdown.
  control->seconds = kind == Kind::Rewarded ? rewardedSeconds : interstitialSeconds;
  control->onCompleted = [this, kind] { cardEnded(kind, true); };
  control->onClosed = [this, kind] { cardEnded(kind, false); };
}

void HouseAdKit::cardEnded(Kind kind, bool watched) {
  // The card is destroyed and card_ emptied before the handlers run, so a handler that shows
  // another loaded advert is not refused because of this one.
  if (engine::GameObject* card = card_.get()) card->destroy();
  card_.reset();
  if (watched && kind == Kind::Rewarded) {
    trace("reward earned");
    // The reward is reported before hidden, so the owner already knows the outcome when it hears
    // that the advert has closed.
    if (rewardedHandlers_.rewardReceived) rewardedHandlers_.rewardReceived(std::string(kRewardLabel), 1);
  }
  hidden(kind);
}

void HouseAdKit::hidden(Kind kind) {
  trace(std::string(name(kind)) + " hidden");
  const Handler& handler = kind == Kind::Rewarded ? rewardedHandlers_.hidden : interstitialHandlers_.hidden;
  if (handler) handler();
}

void HouseAdKit::displayFailed(Kind kind, const std::string& error) {
  trace(std::string(name(kind)) + " display failed: " + error);
  const ErrorHandler& failed =
      kind == Kind::Rewarded ? rewardedHandlers_.displayFailed : interstitialHandlers_.displayFailed;
  if (failed) failed(error);
}

// --- banners ---

void HouseAdKit::createBanner(const std::string& unitId, BannerPosition position) {
  // A new banner starts hidden with a fully transparent background. Creating the same id twice
  // adds a second record, and later calls with that id change both.
  banners_.push_back(Banner{unitId, position, engine::Color(0, 0, 0, 0), false});
}

void HouseAdKit::setBannerBackgroundColor(const std::string& unitId, const engine::Color& color) {
  for (Banner& banner : banners_) {
    if (banner.unitId == unitId) banner.background = color;
  }
}

void HouseAdKit::showBanner(const std::string& unitId) { setBannerShown(unitId, true); }

void HouseAdKit::hideBanner(const std::string& unitId) { setBannerShown(unitId, false); }

void HouseAdKit::setBannerShown(const std::string& unitId, bool shown) {
  for (Banner& banner : banners_) {
    if (banner.unitId == unitId) banner.shown = shown;
  }
}

bool HouseAdKit::bannerShown(BannerPosition position) const {
  return std::any_of(banners_.begin(), banners_.end(),
                     [position](const Banner& b) { return b.position == position && b.shown; });
}

}  // namespace game
