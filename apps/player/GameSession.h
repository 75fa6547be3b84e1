#pragma once
// The game set up and running: the engine with the game's components
// registered, the persistent store, the language chosen and the start-up
// scene loaded. Both players and the tests start the game this one way.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioBackend;
class ComponentRegistry;
class Engine;
class Platform;
class PrefsStore;
class Renderer;
}  // namespace engine

namespace player {

struct GameOptions {
  GameOptions();
  ~GameOptions();
  GameOptions(GameOptions&&) noexcept;
  GameOptions& operator=(GameOptions&&) noexcept;

  std::filesystem::path assets = "assets";
  // The persistent store's file; empty keeps it in memory only.
  std::filesystem::path prefs;
  // The game's language as its enumeration value (1 Japanese, 2 English,
  // 3 Traditional Chinese); the game's own default when not given.
  std::optional<int> language;
  // The scene shown first.
  std::string startScene = "Init";
  // Null backends, an offscreen renderer and the headless platform; the
  // desktop player sets this off and supplies its own backends.
  bool headless = true;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::AudioBackend> audio;
  std::unique_ptr<engine::Platform> platform;
  // More components to register before the start-up scene loads (tests).
  std::function<void(engine::ComponentRegistry&)> registerMore;
};

class GameSession {
 public:
  // Sets the game up and runs one frame of `frameSeconds`, at whose end the
  // start-up scene is loaded. A start-up scene that cannot be loaded is
  // logged by the engine and leaves an empty scene running.
  explicit GameSession(GameOptions options, double frameSeconds = 1.0 / 60.0);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  // The persistent store (the engine's).
  engine::PrefsStore& prefs();
  // Whether the start-up scene is the one running.
  bool startSceneLoaded() const { return startSceneLoaded_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  bool startSceneLoaded_ = false;
};

}  // namespace player
