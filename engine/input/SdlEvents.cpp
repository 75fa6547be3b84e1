/*
 * Drains the SDL queue in one loop, sorting events into pointer input and a result for the caller.
 * Pointer input is only queued here, so it reaches handlers at the next processFrame. mouseDown_
 * lives on between calls and lets mouse motion and release through only after a press seen here.
 */
#include "engine/input/SdlEvents.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

namespace {

// Touches use ids from 1 up; the mouse is pointer 0.
int touchPointerId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x7FFF); }

KeyPress keyPressOf(const SDL_KeyboardEvent& key) {
  KeyPress press;
  press.name = SDL_GetKeyName(key.keysym.sym);
  press.repeat = key.repeat != 0;
  press.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  press.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  press.alt = (key.keysym.mod & KMOD_ALT) != 0;
  return press;
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  // Alt matters only for the two Enter keys; F11 works with or without it.
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return key.keysym.sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

SdlFrameEvents SdlEventPump::poll() {
  SdlFrameEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input_.cancelAllPointers();
          // Without this, mouse motion after the focus loss would still be queued for the
          // cancelled press.
          mouseDown_ = false;
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats do not toggle, so holding the key switches once; each press is still
        // reported in keys.
        if (isFullscreenKey(e.key) && e.key.repeat == 0) window_.toggleFullscreen();
        out.keys.push_back(keyPressOf(e.key));
        break;
      case SDL_KEYUP:
        out.released.push_back(keyPressOf(e.key));
        break;
      // Mouse events that SDL makes up from touches are skipped: the
      // touches themselves arrive as finger events.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          input_.pointerDown(window_.windowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), 0);
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
          input_.pointerMove(window_.windowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}), 0);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // A release with no press on record, such as one after focus was lost, is dropped.
        if (mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = false;
          input_.pointerUp(window_.windowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), 0);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vec2 size = window_.windowSize();
        // SDL gives finger positions as fractions of the window, so they are scaled to pixels
        // first: 0.5 in a window 1280 wide is 640.
        Vec2 canvas = window_.windowToCanvas({e.tfinger.x * size.x, e.tfinger.y * size.y});
        // The low 15 bits of the finger id plus 1: finger 0 becomes pointer 1, which keeps it
        // apart from the mouse.
        int id = touchPointerId(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) input_.pointerDown(canvas, id);
        else if (e.type == SDL_FINGERMOTION) input_.pointerMove(canvas, id);
        else input_.pointerUp(canvas, id);
        break;
      }
      default:
        break;
    }
  }
  return out;
}

}  // namespace engine
