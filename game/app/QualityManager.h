#pragma once
// Frame-rate and window settings of the application, asked of the
// platform; the desktop player applies them.
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class QualityManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "QualityManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr int kTargetFrameRate = 60;
  static constexpr int kVSyncCount = 1;
  static constexpr int kWindowWidth = 908;
  static constexpr int kWindowHeight = 512;

  // Whether the window follows DisplaySetting (set in the scene).
  bool AutoDisplaySetting = true;

  // On a desktop player with AutoDisplaySetting: a 908 x 512 window, not
  // full screen. On phones nothing.
  void DisplaySetting();

  // Frame rate 60 and vertical sync every frame, then the window.
  void awake() override;

  static bool IsDesktopPlayer();
};

}  // namespace game
