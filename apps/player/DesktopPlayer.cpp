#include "apps/player/DesktopPlayer.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "apps/player/DesktopKeys.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/SdlEvents.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SdlRenderer.h"

namespace player {

namespace {

constexpr int kWindowWidth = 908;
constexpr int kWindowHeight = 512;
constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest frame the game is told about: after a stall (a dragged
// window, a debugger) it goes on as if a tenth of a second had passed.
constexpr double kLongestFrame = 0.1;

using SteadyClock = std::chrono::steady_clock;

// Prints "scene: NAME" when another scene is running than before, so that
// whoever watches the player's output (a person, the real-window test)
// knows where the game is.
void reportSceneChange(engine::Engine& engine, std::string& shown) {
  const std::string& now = engine.activeScene().name();
  if (now == shown) return;
  shown = now;
  std::cout << "scene: " << now << std::endl;
}

// Steps frames at 60 Hz with the real elapsed time until the window closes.
// The event pump turns the mouse into pointer input and handles full
// screen; the other keys act through DesktopKeys.
void playUntilClosed(engine::Engine& engine, engine::SdlRenderer& window) {
  engine::SdlEventPump pump(engine.input(), window);
  DesktopKeys keys(engine, [&engine, &window](const std::filesystem::path& png) { return window.capture(engine, png); });
  const auto frameLength =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));
  std::string shownScene;
  SteadyClock::time_point last = SteadyClock::now();
  SteadyClock::time_point nextFrame = last + frameLength;
  for (engine::SdlFrameEvents events = pump.poll(); !events.quit; events = pump.poll()) {
    for (const engine::KeyPress& key : events.keys) keys.keyDown(key);
    for (const engine::KeyPress& key : events.released) keys.keyUp(key);
    SteadyClock::time_point now = SteadyClock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.step(std::clamp(elapsed, 0.0, kLongestFrame));
    keys.afterFrame();
    reportSceneChange(engine, shownScene);
    if (auto request = engine.platform().takeWindowRequest()) {
      window.setWindowSize(request->width, request->height, request->fullscreen);
    }
    std::this_thread::sleep_until(nextFrame);
    // After a long frame the next deadline starts from now instead of
    // hurrying through the missed ones.
    nextFrame = std::max(nextFrame + frameLength, SteadyClock::now());
  }
}

}  // namespace

int runDesktop(GameOptions options) {
  std::unique_ptr<engine::SdlRenderer> window = engine::makeWindowRenderer("Ashwood", kWindowWidth, kWindowHeight);
  if (!window) {
    std::cerr << "ashwood: no window could be opened; `ashwood --headless` plays without one\n";
    return 1;
  }
  // The engine owns the window from here; it lives as long as the session.
  engine::SdlRenderer& windowRef = *window;
  options.headless = false;
  options.renderer = std::move(window);
  options.audio = engine::makeSdlMixerAudioBackend();
  if (!options.audio) options.audio = std::make_unique<engine::NullAudioBackend>();
  options.platform = engine::makeDesktopPlatform();

  GameSession session(std::move(options), kFrameSeconds);
  session.engine().setRenderEveryFrame(true);
  playUntilClosed(session.engine(), windowRef);
  // Closing the window is a clean exit: what the game stored is kept.
  session.prefs().flush();
  return 0;
}

}  // namespace player
