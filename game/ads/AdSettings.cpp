/*
 * Turns the game settings into a checked set of advert key and unit ids. read loads the settings
 * and passes them to from, which runs one loop over a table pairing each settings name with its
 * member, its check and the wording for the error line. A bad value is logged and left empty, and
 * the others are still read.
 */
#include "game/ads/AdSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/app/GameSettings.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "ads";
}

bool AdSettings::isKey(std::string_view value) {
  return value.size() == kKeyLength && std::all_of(value.begin(), value.end(), [](char c) {
           // The cast matters because isalnum is undefined for negative values, which a plain char
           // can hold.
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
         });
}

bool AdSettings::isUnitId(std::string_view value) {
  return value.size() == kUnitIdLength && std::all_of(value.begin(), value.end(), [](char c) {
           // Lowercase only: "a" to "f" pass, "A" to "F" do not.
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

AdSettings AdSettings::read(engine::ResourceStore& resources) { return from(GameSettings::load(resources)); }

AdSettings AdSettings::from(const GameSettings& settings) {
  struct Entry {
    std::string_view key;
    // A pointer to member, so the loop can write to whichever field the entry names.
    std::string AdSettings::*slot;
    bool (*valid)(std::string_view);
    std::string_view form;
  };
  static constexpr std::string_view kUnitForm = "16 lowercase hexadecimal digits";
  const Entry entries[] = {
      {"adSdkKey", &AdSettings::sdkKey, &AdSettings::isKey, "86 letters, digits and \"-\""},
      {"rewardedAdUnitId", &AdSettings::rewardedAdUnitId, &AdSettings::isUnitId, kUnitForm},
      {"adInterstitialUnitId", &AdSettings::adInterstitialUnitId, &AdSettings::isUnitId, kUnitForm},
      {"bannerAdUnitId_Bottom", &AdSettings::bannerAdUnitId_Bottom, &AdSettings::isUnitId, kUnitForm},
      {"bannerAdUnitId_Top", &AdSettings::bannerAdUnitId_Top, &AdSettings::isUnitId, kUnitForm},
  };
  AdSettings out;
  for (const Entry& entry : entries) {
    std::string value = settings.value(entry.key);
    // An empty value counts as not set and is skipped without an error line.
    if (value.empty()) continue;
    if (!entry.valid(value)) {
      engine::Log::error(kChannel, std::string(GameSettings::kResourcePath) + ": " + std::string(entry.key) +
                                       " \"" + value + "\" must be " + std::string(entry.form) + "; left empty");
      continue;
    }
    out.*(entry.slot) = std::move(value);
  }
  return out;
}

}  // namespace game
