#pragma once
// The advertising kit's key and unit ids: settings of the build, read from
// the game's settings file (GameSettings) under these keys. Every one
// defaults to empty (the house kit needs none). A value of the wrong form
// is one log line naming the settings file and the key, and that setting
// stays empty.
//
//   adSdkKey               86 letters, digits and "-"
//   rewardedAdUnitId       16 lowercase hexadecimal digits, as are
//   adInterstitialUnitId, bannerAdUnitId_Bottom, bannerAdUnitId_Top
#include <string>
#include <string_view>

namespace engine {
class ResourceStore;
}

namespace game {

class GameSettings;

struct AdSettings {
  static constexpr size_t kKeyLength = 86;
  static constexpr size_t kUnitIdLength = 16;

  std::string sdkKey;
  std::string rewardedAdUnitId;
  std::string adInterstitialUnitId;
  std::string bannerAdUnitId_Bottom;
  std::string bannerAdUnitId_Top;

  // The settings of the content pack.
  static AdSettings read(engine::ResourceStore& resources);
  static AdSettings from(const GameSettings& settings);

  static bool isKey(std::string_view value);
  static bool isUnitId(std::string_view value);
};

}  // namespace game
