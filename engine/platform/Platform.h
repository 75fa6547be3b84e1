#pragma once
// Operating-system services the game asks of its platform: opening an
// address (web page, store page, mail composer), the clipboard, capturing the
// screen to a picture file, and the facts about the running product and
// machine that go into contact mails (product name, version, device model,
// operating-system text).
//
// Two platforms exist: the desktop one over SDL2 and a headless one that
// records what it was asked to do, for tests and walkthroughs.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Engine;

class Platform {
 public:
  virtual ~Platform();

  // Asks the system to open the address (http(s):, a store page, mailto:).
  // True when a handler was started.
  virtual bool openUrl(std::string_view address) = 0;

  // The clipboard's text; "" when it holds none.
  virtual bool setClipboardText(std::string_view text) = 0;
  virtual std::string clipboardText() const = 0;

  // Draws the current frame of the engine this platform serves and writes
  // it to a PNG file. False (with a log line) when no renderer is available
  // or the file cannot be written.
  bool captureScreen(const std::filesystem::path& png);

  std::string productName() const { return "Ashwood"; }
  std::string version() const;
  // The machine's model as its firmware names it, else "Linux PC".
  virtual std::string deviceModel() const;
  // The kernel's name, release and machine type ("Linux 6.1.0 x86_64").
  virtual std::string osText() const;

  // Application settings the game asks for; the desktop player applies
  // them (headless runs only record them).
  struct WindowRequest {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
  };
  void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setVSyncCount(int count) { vSyncCount_ = count; }
  int vSyncCount() const { return vSyncCount_; }
  void setWindowSize(int width, int height, bool fullscreen) { windowRequest_ = WindowRequest{width, height, fullscreen}; }
  // The window size asked for since the last call, once.
  std::optional<WindowRequest> takeWindowRequest() { return std::exchange(windowRequest_, std::nullopt); }
  const std::optional<WindowRequest>& pendingWindowRequest() const { return windowRequest_; }

  // The engine whose frames captureScreen draws. The engine that owns the
  // platform is used when none was attached (see Engine::current()).
  void attach(Engine& engine) { engine_ = &engine; }

 private:
  Engine* engine_ = nullptr;
  int targetFrameRate_ = 60;
  int vSyncCount_ = 1;
  std::optional<WindowRequest> windowRequest_;
};

// The platform of the desktop player (SDL2: SDL_OpenURL, SDL clipboard).
std::unique_ptr<Platform> makeDesktopPlatform();
// The platform of headless runs: records addresses, keeps the clipboard in
// memory (see HeadlessPlatform).
std::unique_ptr<Platform> makeHeadlessPlatform();

}  // namespace engine
