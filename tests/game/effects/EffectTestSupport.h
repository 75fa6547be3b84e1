/*
 * Builds a small scene around a real EffectManager so that a test can send it tags and read the
 * results from plain public fields. The manager asks the host for panels, gauges and deduction
 * values; the host hands out what the fixture stored and keeps what the manager writes back. The
 * constructor clears shared state, creates the engine and scene and runs one frame, so a test body
 * starts with everything in place. From then on time moves only when a test calls frames or
 * seconds.
 */
#pragma once
// The effect tests' scene: a stand-in for the game scene controller (the
// EffectHost), the interface layers, three fade layers, the two gauges and
// an audio manager, on the shipped content pack (effect templates and
// sounds), stepped on the fixed frame clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/app/FadeImage.h"
#include "game/app/FadeMng.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectHost.h"
#include "game/effects/EffectManager.h"

namespace game::effects_testing {

// Seconds per step: 20 frames make one second, and a wait of 0.75 s is 15 frames.
constexpr double kFrame = 0.05;

// Plays the game scene controller's part: panels, gauges and the talk
// engine's deduction values, recording the power checks.
class FixtureEffectHost : public engine::Component, public EffectHost {
 public:
  // Indexed by the value of InstPosPanel: middle, pop-up, bottom, top. BuildScene must fill the
  // slots in that order.
  engine::Ref<engine::GameObject> panels[4];
  engine::Ref<engine::Image> exp;
  engine::Ref<engine::Image> expHide;
  float fNowPower = 0;
  std::string stDamageCommand;
  // Starts non-empty so that clearing it can be seen.
  std::string strAnserFlg = "answered";
  // Counts calls and does no check itself, so a test can tell that the check ran, and how often.
  int powerChecks = 0;

  engine::GameObject* EffectPanel(InstPosPanel panel) const override {
    return panels[static_cast<int>(panel)].get();
  }
  engine::Image* EffectGaugeEXP() const override { return exp.get(); }
  engine::Image* EffectGaugeEXPhide() const override { return expHide.get(); }
  float EffectNowPower() const override { return fNowPower; }
  void EffectSetNowPower(float power) override { fNowPower = power; }
  std::string EffectDamageCommand() const override { return stDamageCommand; }
  void EffectSetDamageCommand(const std::string& command) override { stDamageCommand = command; }
  void EffectClearAnserFlg() override { strAnserFlg.clear(); }
  void EffectChkPower() override { ++powerChecks; }
};

class EffectTest : public ::testing::Test {
 protected:
  EffectTest() {
    // The audio manager and the tap lock are shared by the whole process, so what an earlier test
    // left is dropped before the engine is made.
    AudioManager::resetInstance();
    MainEventSystem::ResetStatics();
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    // Cleared after registration and before the scene is built, so the history covers this test's
    // own scene.
    engine::Log::clearHistory();
    BuildScene();
    frames(1);
  }
  ~EffectTest() override {
    // The engine goes first, while its components can still reach the shared state; resetting
    // before that could leave traces of their shutdown for the next test.
    engine_.reset();
    AudioManager::resetInstance();
    MainEventSystem::ResetStatics();
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  // Adding 0.5 rounds to the nearest frame. A quotient that comes out as 16.9999 for 0.85 s would
  // otherwise be cut to 16 frames instead of 17.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  engine::GameObject* middle() { return host->panels[0].get(); }
  // The picture "Effect/name" made under the middle panel, if any.
  engine::GameObject* picture(std::string_view name) {
    return middle()->findChild(std::string(name) + "(Clone)");
  }
  // How often a clip whose name ends in `name` was started.
  int plays(std::string_view name) {
    int n = 0;
    auto& backend = static_cast<engine::NullAudioBackend&>(engine().audio());
    for (const auto& e : backend.events()) {
      // The length is tested first because the subtraction is unsigned and would wrap around for a
      // clip shorter than the name.
      bool ends = e.clip.size() >= name.size() && e.clip.compare(e.clip.size() - name.size(), name.size(), name) == 0;
      // Only the two kinds of start count; other events for the same clip add nothing.
      n += (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot) && ends;
    }
    return n;
  }
  bool tapEnabled() { return MainEventSystem::TapEnabled(); }
  float alphaOf(engine::GameObject* object) { return object->getComponent<engine::Image>()->color().a; }

  // Plain pointers to components the engine owns: valid from BuildScene until the destructor
  // resets the engine.
  FixtureEffectHost* host = nullptr;
  EffectManager* effects = nullptr;
  FadeMng* fmAll = nullptr;
  FadeMng* fmFront = nullptr;
  FadeMng* fmUnder = nullptr;

 private:
  FadeMng* MakeLayer(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine().createObject(name, parent);
    object->rect().stretchToParent();
    object->addComponent<engine::Image>();
    object->addComponent<FadeImage>();
    return object->addComponent<FadeMng>();
  }
  engine::Image* MakeGauge(const char* name, engine::GameObject* parent, float fill) {
    auto* image = engine().createObject(name, parent)->addComponent<engine::Image>();
    // The fill amount has a visible meaning only for a filled image.
    image->type = engine::Image::Type::Filled;
    image->setFillAmount(fill);
    return image;
  }
  // Siblings lie back to front in the order they are created, so this order is the layering: the
  // under layer behind the middle panel, the front layer above it, the pop-up and outer panels
  // next, and the full transition layer on top. Tests compare sibling positions, so moving a line
  // here changes their results.
  void BuildScene() {
    engine().createObject("AudioManager")->addComponent<AudioManager>();
    engine::GameObject* canvas = engine().createObject("Canvas");
    fmUnder = MakeLayer("FadeUnder", canvas);
    engine::GameObject* middlePanel = engine().createObject("Panel_GameUIlMiddle", canvas);
    // Gives the middle panel one child from the start, so a picture placed first and one placed
    // last get different indices.
    engine().createObject("Content", middlePanel);
    fmFront = MakeLayer("FadeFront", canvas);
    engine::GameObject* popup = engine().createObject("Popup", canvas);
    engine::GameObject* bottom = engine().createObject("Panel_GameUIlBottom", canvas);
    engine::GameObject* top = engine().createObject("Panel_GameUIlTop", canvas);
    fmAll = MakeLayer("FadeAll", canvas);

    engine::GameObject* scene = engine().createObject("SceneManager");
    host = scene->addComponent<FixtureEffectHost>();
    host->panels[0] = middlePanel;
    host->panels[1] = popup;
    host->panels[2] = bottom;
    host->panels[3] = top;
    host->exp = MakeGauge("goEXP", bottom, 0.5f);
    host->expHide = MakeGauge("goEXPhide", bottom, 1.0f);
    effects = scene->addComponent<EffectManager>();
    // The layers are assigned before the constructor runs the first frame, so the manager has them
    // from its first step.
    effects->fmAll = fmAll;
    effects->fmFront = fmFront;
    effects->fmUnder = fmUnder;
  }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::effects_testing
