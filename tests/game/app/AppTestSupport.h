#pragma once
// Shared pieces of the behaviour-base tests: an engine on the fixture
// tables with the game's statics reset, a component that records the
// messages it receives, and taps through the real input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/app/GlobalData.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"

namespace game::testing_support {

constexpr double kFrame = 0.1;

inline engine::EngineConfig fixtureConfig() {
  engine::EngineConfig config;
  config.assetsRoot = ASHWOOD_FIXTURES_DIR "/tables";
  return config;
}

// Records "message:argument" for the operations it offers.
class Receiver : public engine::Component {
 public:
  std::vector<std::string> calls;

  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    static const engine::MessageTable<Receiver> table{
        {"noArg", &Receiver::noArg},       {"takeInt", &Receiver::takeInt},
        {"takeFloat", &Receiver::takeFloat}, {"takeString", &Receiver::takeString},
        {"takeBool", &Receiver::takeBool},  {"takeObject", &Receiver::takeObject},
        {"takeArray", &Receiver::takeArray}};
    return table.dispatch(*this, name, arg);
  }

 private:
  void noArg() { calls.push_back("noArg"); }
  void takeInt(int v) { calls.push_back("takeInt:" + std::to_string(v)); }
  void takeFloat(float v) { calls.push_back("takeFloat:" + engine::describeMessageArg(v)); }
  void takeString(std::string v) { calls.push_back("takeString:" + v); }
  void takeBool(bool v) { calls.push_back(std::string("takeBool:") + (v ? "true" : "false")); }
  void takeObject(engine::GameObject* v) { calls.push_back("takeObject:" + (v ? v->name() : "(none)")); }
  void takeArray(const std::vector<std::string>& v) { calls.push_back("takeArray:" + engine::describeMessageArg(v)); }
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() : engine_(fixtureConfig()) {
    MainEventSystem::ResetStatics();
    NotificationCenter::ResetDefaultCenter();
    GlobalData::AppLanguage = enumLanguage::Japanese;
    engine::registerUiComponents(engine_.registry());
    registerGameComponents(engine_.registry());
    engine::Log::clearHistory();
  }
  ~AppTest() override {
    MainEventSystem::ResetStatics();
    NotificationCenter::ResetDefaultCenter();
    GlobalData::AppLanguage = enumLanguage::Japanese;
    engine::Log::setQuiet(false);
  }

  // A root object of 100 x 100 centred at `at` on the canvas.
  engine::GameObject* rootAt(std::string name, engine::Vec2 at) {
    engine::GameObject* o = engine_.createObject(std::move(name));
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->setAnchoredPosition(at);
    return o;
  }
  // A tap target: a root at `at`, or, under `parent`, centred on it.
  engine::GameObject* tapTarget(std::string name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = parent ? engine_.createObject(std::move(name), parent) : rootAt(std::move(name), at);
    o->addComponent<engine::Image>();
    return o;
  }

  // A complete tap: down in one frame, up in the next.
  void tap(engine::Vec2 at) {
    engine_.input().pointerDown(at);
    engine_.step(kFrame);
    engine_.input().pointerUp(at);
    engine_.step(kFrame);
  }

  void steps(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.step(kFrame);
  }

  engine::Engine engine_;
};

}  // namespace game::testing_support
