#pragma once
// The platform of the desktop player, over SDL2. Opening an address goes
// through SDL_OpenURL (the desktop's handler, never a shell command). The
// clipboard is the desktop's; while SDL video is not running it falls back
// to a copy kept in memory, so copying never silently loses the text.
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class DesktopPlatform : public Platform {
 public:
  bool openUrl(std::string_view address) override;
  bool setClipboardText(std::string_view text) override;
  std::string clipboardText() const override;

 private:
  std::string fallbackClipboard_;
};

}  // namespace engine
