/*
 * Keeps addresses and clipboard text in members, and answers machine facts from a fixed value or
 * else from the base class.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessPlatform::openUrl(std::string_view address) {
  opened_.emplace_back(address);
  Log::info("platform", "open address " + std::string(address));
  return true;
}

bool HeadlessPlatform::setClipboardText(std::string_view text) {
  clipboard_ = std::string(text);
  return true;
}

// An empty text that was set still counts as fixed, because the optional is tested and not its
// content.
std::string HeadlessPlatform::deviceModel() const { return deviceModel_ ? *deviceModel_ : Platform::deviceModel(); }

std::string HeadlessPlatform::osText() const { return osText_ ? *osText_ : Platform::osText(); }

std::unique_ptr<Platform> makeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
