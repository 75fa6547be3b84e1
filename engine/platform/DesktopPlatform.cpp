/*
 * Passes addresses and clipboard text to SDL and turns its error codes into a log line and a false
 * result.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool DesktopPlatform::openUrl(std::string_view address) {
  std::string text(address);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::error("platform", "could not open " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool DesktopPlatform::setClipboardText(std::string_view text) {
  // Stored before the video check, so text copied while video runs can still be read after video
  // has shut down.
  fallbackClipboard_ = std::string(text);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  if (SDL_SetClipboardText(fallbackClipboard_.c_str()) != 0) {
    Log::warning("platform", std::string("clipboard not set: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string DesktopPlatform::clipboardText() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return fallbackClipboard_;
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  // SDL gives the caller ownership of the buffer, so it is freed after the copy; a null buffer is
  // harmless here.
  SDL_free(raw);
  return text;
}

std::unique_ptr<Platform> makeDesktopPlatform() { return std::make_unique<DesktopPlatform>(); }

}  // namespace engine
