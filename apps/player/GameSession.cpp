/*
 * Turns a GameOptions into a running game: an engine is built from the options, the components are
 * registered, the language is set and one frame is stepped to bring in the start-up scene. The
 * order matters: statics are reset before the language is chosen, so the reset cannot undo the
 * choice, and components are registered before a scene that may need them loads.
 */
#include "apps/player/GameSession.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "game/GameComponents.h"
#include "game/app/GameStatics.h"
#include "game/app/GlobalData.h"

namespace player {

// These members are defined here because destroying the backend pointers needs the complete types,
// which the header only forward-declares.
GameOptions::GameOptions() = default;
GameOptions::~GameOptions() = default;
GameOptions::GameOptions(GameOptions&&) noexcept = default;
GameOptions& GameOptions::operator=(GameOptions&&) noexcept = default;

namespace {

// Moves the three backends out of the caller's options, leaving those pointers null; the other
// fields stay usable for the rest of the constructor.
engine::EngineConfig engineConfig(GameOptions& options) {
  engine::EngineConfig config;
  config.assetsRoot = options.assets;
  config.headless = options.headless;
  config.prefsFile = options.prefs;
  config.renderer = std::move(options.renderer);
  config.audio = std::move(options.audio);
  config.platform = std::move(options.platform);
  return config;
}

}  // namespace

GameSession::GameSession(GameOptions options, double frameSeconds)
    : engine_(std::make_unique<engine::Engine>(engineConfig(options))) {
  // A session starts the game as a fresh process does, whatever an earlier
  // session in this process left behind.
  game::resetGameStatics();
  engine_->platform().attach(*engine_);
  game::registerGameComponents(engine_->registry());
  if (options.registerMore) options.registerMore(engine_->registry());
  if (options.language) game::GlobalData::AppLanguage = static_cast<game::enumLanguage>(*options.language);

  int before = engine_->activeScene().handle();
  engine_->loadScene(options.startScene);
  engine_->step(frameSeconds);
  const engine::Scene& now = engine_->activeScene();
  // The name alone could match a scene that was there before the load, so the handle must have
  // changed as well.
  startSceneLoaded_ = now.handle() != before && now.name() == options.startScene;
}

GameSession::~GameSession() = default;

engine::PrefsStore& GameSession::prefs() { return engine_->prefs(); }

}  // namespace player
