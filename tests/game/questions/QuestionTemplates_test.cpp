// The shipped question menu and the two effect templates of the gauge build
// without faults, and the menu's heights keep every shown bar above the
// talk window's frame of the shipped game scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/talk/TalkManager.h"

namespace game {
namespace {

// The top edge of the talk window's speed buttons above its frame in the
// shipped scene (canvas units from the centre): their row is at y -100
// with the height 40 (template Game/TalkControls).
constexpr float kSpeedButtonsTop = -80;
// The bottom edge of the header (the game scene's top layer).
constexpr float kHeaderBottom = 264;

class QuestionTemplatesTest : public ::testing::Test {
 protected:
  QuestionTemplatesTest() {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    panel = engine_->createObject("Panel_GameUIlMiddle");
    panel->rect().anchorMin = {0, 0};
    panel->rect().anchorMax = {1, 1};
    engine::Log::clearHistory();
  }
  ~QuestionTemplatesTest() override { engine::Log::setQuiet(false); }

  int errors() const {
    int n = 0;
    for (const engine::LogLine& line : engine::Log::history()) n += line.level == engine::LogLevel::Error;
    return n;
  }
  bool hasTween(engine::GameObject& object, const std::string& id) {
    for (engine::AuthoredTween* t : object.getComponentsInChildren<engine::AuthoredTween>(true)) {
      if (t->id == id) return true;
    }
    return false;
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* panel = nullptr;
};

TEST_F(QuestionTemplatesTest, TheQuestionMenuHasSixBarsWithTheirPartsAndTweens) {
  engine::GameObject* menu = engine::instantiate(*engine_, TalkQuestions::kQuestionMenuTemplate, panel);
  ASSERT_NE(menu, nullptr);
  for (int n = 1; n <= TalkQuestions::kAnswerBars; ++n) {
    SCOPED_TRACE(n);
    const std::string name = "Ans" + std::to_string(n);
    engine::GameObject* bar = menu->find(name);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->find(name), nullptr);
    EXPECT_NE(bar->find(name)->getComponent<engine::Button>(), nullptr);
    ASSERT_NE(bar->find("QuestionText"), nullptr);
    EXPECT_NE(bar->find("QuestionText")->getComponent<engine::Label>(), nullptr);
    ASSERT_NE(bar->find("chk"), nullptr);
    EXPECT_FALSE(bar->find("chk")->activeSelf());
    EXPECT_TRUE(hasTween(*bar, "btnColor" + std::to_string(n)));
    EXPECT_TRUE(hasTween(*bar, "doorshake"));
  }
  EXPECT_NE(engine::instantiate(*engine_, TalkQuestions::kGameOverBlackTemplate, panel), nullptr);
  EXPECT_NE(engine::instantiate(*engine_, TalkQuestions::kPenaltyTemplate, panel), nullptr);
  EXPECT_EQ(errors(), 0);
}

// Every shown bar lies between the header and the speed buttons over the
// talk window, for any number of answers, without two bars overlapping.
TEST_F(QuestionTemplatesTest, TheShownBarsLieBetweenTheHeaderAndTheSpeedButtons) {
  for (int count = 2; count <= TalkQuestions::kAnswerBars; ++count) {
    SCOPED_TRACE(count);
    engine::GameObject* menu = engine::instantiate(*engine_, TalkQuestions::kQuestionMenuTemplate, panel);
    ASSERT_NE(menu, nullptr);
    TalkQuestions::chkQuestionPos(*menu, count);
    float above = kHeaderBottom;
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE(n);
      engine::GameObject* bar = menu->find("Ans" + std::to_string(n));
      ASSERT_NE(bar, nullptr);
      const float centre = menu->anchoredPosition().y + bar->anchoredPosition().y;
      EXPECT_LE(centre + bar->size().y / 2, above);
      above = centre - bar->size().y / 2;
    }
    EXPECT_GE(above, kSpeedButtonsTop);
  }
}

}  // namespace
}  // namespace game
