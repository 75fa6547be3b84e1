// The two start-up components beside the advert manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"
#include "game/ads/IDFA.h"
#include "game/ads/InitializeServices.h"

namespace game {
namespace {

constexpr double kFrame = 0.05;

// Runs an engine without registering the game's components, because the tests add them by class
// and never by type name.
class StartUpComponentsTest : public ::testing::Test {
 protected:
  StartUpComponentsTest() {
    engine::Log::setQuiet(true);
    engine::Log::clearHistory();
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
  ~StartUpComponentsTest() override {
    // The engine is destroyed while the log is still quiet, so teardown prints nothing.
    engine_.reset();
    engine::Log::setQuiet(false);
  }
  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StartUpComponentsTest, IdfaSchedulesItsEmptyDelayedCallOneSecondAfterStart) {
  IDFA* idfa = engine().createObject("IDFA")->addComponent<IDFA>();
  // After 0.1 s the call is still pending; 20 more frames bring the time to 1.1 s, past the
  // one-second delay.
  frames(2);
  EXPECT_TRUE(idfa->scheduler().isInvoking(IDFA::kDelayCall));
  frames(20);
  EXPECT_FALSE(idfa->scheduler().isInvoking(IDFA::kDelayCall));
}

TEST_F(StartUpComponentsTest, ServicesStartWithTheEnvironmentAndAnErrorIsLoggedWithItsText) {
  engine::GameObject* object = engine().createObject("Services");
  InitializeServices* services = object->addComponent<InitializeServices>();
  EXPECT_EQ(services->environment, "production");
  // Both fields are set before the first frame, since the component reads them when it starts.
  services->environment = "staging";
  std::string asked;
  // Answers at once, inside the call; the text given to `done` is the error that must appear in
  // the log.
  services->initializer = [&asked](const std::string& environment, std::function<void(const std::string&)> done) {
    asked = environment;
    done("no network");
  };
  frames(3);
  EXPECT_EQ(asked, "staging");
  EXPECT_TRUE(engine::Log::contains("game services failed to start: no network"));

  // Without this the first component's error would still match below. A repeated start of that
  // component would log it again and fail the check.
  engine::Log::clearHistory();
  // Left without an initializer, the component must start without logging a failure.
  InitializeServices* quiet = engine().createObject("Services2")->addComponent<InitializeServices>();
  (void)quiet;
  frames(3);
  EXPECT_FALSE(engine::Log::contains("failed to start"));
}

}  // namespace
}  // namespace game
