// The hint pop-up and its walkthrough pages (settings of the game), the
// settings file reader, and the hold-to-skip button.
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "game/app/GameSettings.h"
#include "engine/resources/Instantiate.h"
#include "game/stage/hints/HintButton.h"
#include "game/stage/hints/HintManager.h"
#include "game/stage/hints/TalkSpeedButtons.h"
#include "game/stage/hints/skipManager.h"
#include "tests/game/autoskip/AutoSkipSupport.h"
#include "tests/game/stage/ShippedLayer.h"

namespace game::stage_testing {
namespace {

TEST(WalkthroughPages, EachStageGroupHasItsPage) {
  const std::pair<const char*, int> cases[] = {
      {"1-1", 1},  {"1-2", 2},  {"1-3", 2},  {"2-1", 3},  {"2-2", 3},  {"2-3", 4},  {"3-1", 5},
      {"3-2", 6},  {"3-3", 6},  {"4-1", 7},  {"4-2", 8},  {"4-3", 8},  {"5-1", 9},  {"5-2", 10},
      {"5-3", 10}, {"6-1", 11}, {"6-2", 11}, {"6-3", 12}, {"6-4", 12}, {"6-5", 12},
      // Chapter 0, the side stories, no stage, codes the table does not list.
      {"0-2", 0},  {"a-1", 0},  {"", 0},     {"7-1", 0},  {"1-4", 0},  {"4-3 ", 0},
  };
  for (const auto& [code, page] : cases) EXPECT_EQ(HintManager::walkthroughPageOf(code), page) << code;
}

TEST(GameSettingsFile, ReadsKeysValuesAndNamesABadLine) {
  engine::Log::setQuiet(true);
  const size_t mark = engine::Log::historyMark();
  GameSettings settings = GameSettings::parse(
      "# comment\n\nwalkthroughPage3 = https://example.test/3 \r\nwalkthroughPage4 =\nnot a setting\n = x\n",
      "settings.txt");
  EXPECT_EQ(settings.walkthroughPage(3), "https://example.test/3");
  EXPECT_EQ(settings.walkthroughPage(4), "");
  EXPECT_EQ(settings.walkthroughPage(5), "");
  EXPECT_TRUE(engine::Log::containsSince(mark, "settings.txt:5: not a \"key = value\" line"));
  EXPECT_TRUE(engine::Log::containsSince(mark, "settings.txt:6: not a \"key = value\" line"));
  engine::Log::setQuiet(false);
}

TEST(GameSettingsFile, TheShippedFileSetsNoAddress) {
  engine::ResourceStore store(std::string(ASHWOOD_SOURCE_DIR) + "/assets");
  GameSettings settings = GameSettings::load(store);
  for (int page = 1; page <= GameSettings::kWalkthroughPages; ++page) {
    EXPECT_EQ(settings.walkthroughPage(page), "") << page;
  }
}

class HintTest : public AutoSkipTest {
 protected:
  const std::vector<std::string>& opened() {
    return static_cast<engine::HeadlessPlatform&>(engine().platform()).openedAddresses();
  }
  engine::GameObject* bottom() { return game->GetPanel(InstPosPanel::Panel_GameUIlBottom); }
};

TEST_F(HintTest, ThePopUpOpensThePageOfTheStageWhenItsAddressIsSet) {
  startGame(1.0);
  game->showHintPopUp();
  game->showHintPopUp();
  frames(1);
  std::vector<engine::GameObject*> popups;
  for (engine::GameObject* child : bottom()->children()) {
    if (child->name() == "hintpop(Clone)") popups.push_back(child);
  }
  ASSERT_EQ(popups.size(), 2u) << "pop-ups open one over the other";
  engine::GameObject* top = popups.back();
  EXPECT_FALSE(top->find("moji_a")->activeSelf());
  EXPECT_FALSE(top->find("btn/watch")->activeSelf());
  EXPECT_TRUE(top->find("btn/kouryaku")->activeSelf());

  struct Case {
    std::string stage;
    std::vector<std::string> opened;
  };
  const std::string page8 = "https://walkthrough.example/chapter4-part2";
  const Case cases[] = {
      {"4-3", {page8}},
      {"4-2", {page8}},
      {"0-2", {}},  // no page
      {"1-2", {}},  // page 2 has no address
  };
  for (const Case& c : cases) {
    GlobalData::sPlayingCsvName = c.stage;
    const size_t before = opened().size();
    top->find("btn/kouryaku")->getComponent<engine::Button>()->click();
    std::vector<std::string> now(opened().begin() + static_cast<long>(before), opened().end());
    EXPECT_EQ(now, c.opened) << c.stage;
  }
  EXPECT_TRUE(engine::Log::contains("no address for walkthrough page 2 (stage 1-2)"));
  EXPECT_FALSE(top->isDestroyed()) << "the pop-up stays open";

  // A side story has no page, whatever main-story stage was played before.
  appManager->appgamemode = enumGameMode::SideStory;
  GlobalData::sPlayingCsvName = "4-2";
  const size_t before = opened().size();
  top->find("btn/kouryaku")->getComponent<engine::Button>()->click();
  EXPECT_EQ(opened().size(), before);
  appManager->appgamemode = enumGameMode::MainStory;

  top->find("btn/close")->getComponent<engine::Button>()->click();
  frames(1);
  int left = 0;
  for (engine::GameObject* child : bottom()->children()) left += child->name() == "hintpop(Clone)";
  EXPECT_EQ(left, 1) << "each pop-up closes by its own button";
}

TEST_F(HintTest, AHintButtonOpensThePopUpThroughTheSceneController) {
  startGame(1.0);
  engine::GameObject* object = engine().createObject("hint", bottom());
  auto* button = object->addComponent<engine::Button>();
  button->clickBindings.push_back({engine::Ref<engine::GameObject>(object), "showHintPopUp", {}});
  object->addComponent<HintButton>();
  button->click();
  EXPECT_NE(bottom()->findChild("hintpop(Clone)"), nullptr);
}

// The shipped pop-up, speed buttons and menu build without a fault and are
// wired as the code expects.
TEST(ShippedHintAndSpeedTemplates, BuildCleanlyAndAreWired) {
  ShippedLayer shipped;
  engine::Engine& engine = shipped.engine();
  engine::GameObject* layer = shipped.layer();
  engine::GameObject* popup = engine::instantiate(engine, "Game/hintpop", layer);
  engine::GameObject* speeds = engine::instantiate(engine, "Game/TalkControls", layer);
  engine::GameObject* menu = engine::instantiate(engine, "Common/Menu", layer);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(speeds, nullptr);
  ASSERT_NE(menu, nullptr);
  engine.step(kFrame);
  for (const engine::LogLine& line : engine::Log::history()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.text;
  }
  EXPECT_NE(popup->getComponent<HintManager>(), nullptr);
  for (const char* child : {"moji_a", "moji_b", "btn/watch", "btn/kouryaku", "btn/close"}) {
    EXPECT_NE(popup->find(child), nullptr) << child;
  }
  EXPECT_NE(speeds->getComponent<TalkSpeedButtons>(), nullptr);
  for (int n : {0, 1, 2, 9}) {
    engine::GameObject* b = speeds->find("speed" + std::to_string(n));
    ASSERT_NE(b, nullptr) << n;
    const auto& bindings = b->getComponent<engine::Button>()->clickBindings;
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings[0].target.get(), speeds);
    EXPECT_EQ(bindings[0].message, "Call_TextAuto");
    EXPECT_EQ(std::get<int>(bindings[0].arg), n);
  }
  engine::GameObject* hint = menu->find("MenuOpenAllBtn/hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(hint->getComponent<HintButton>(), nullptr);
  // Without a game scene the button only says so.
  hint->getComponent<engine::Button>()->click();
  EXPECT_TRUE(engine::Log::contains("no game scene controller on \"SceneManager\"; no hint opens"));
}

class HoldSkipTest : public AutoSkipTest {
 protected:
  void startWithSkipButton() {
    startInTalk();
    // The test scene's skip button carries the component.
    button = windowChild("skip")->getComponent<skipManager>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GC_GameManager.get(), game) << "found from SceneManager at start";
  }
  skipManager* button = nullptr;
};

TEST_F(HoldSkipTest, HoldingTapsTheTalkWindowEveryFrameToTheEndOfTheTalk) {
  startWithSkipButton();
  ASSERT_EQ(talk->currentRow(), 1);
  button->OnButtonDown();
  frames(1);
  EXPECT_FALSE(talk->typing()) << "the first tap completes the typing line";
  EXPECT_EQ(talk->currentRow(), 1);
  frames(1);
  EXPECT_EQ(talk->currentRow(), 2);
  frames(10);
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(script->called("vir_EndTalkOption:s1"));
  // With no talk window shown the held button does nothing.
  frames(5);
  EXPECT_FALSE(talk->talking());
  EXPECT_TRUE(engine::Log::contains("Hold"));
}

TEST_F(HoldSkipTest, HoldingStopsAtAQuestion) {
  startWithSkipButton();
  talkTo("s-ask");
  button->OnButtonDown();
  frames(20);
  EXPECT_EQ(talk->currentRow(), 17);
  EXPECT_EQ(talk->nextType(), enumTextNextType::Select);
  // An asked question hides the skip button, which lets it go; held or
  // not, the talk waits at the question.
  EXPECT_EQ(button->buttonDownFlag, windowChild("skip")->activeInHierarchy());
}

TEST_F(HoldSkipTest, TapsOfAHeldButtonDoNothingAtAQuestion) {
  startWithSkipButton();
  talkTo("s-ask");
  tap();
  tap();
  ASSERT_EQ(talk->currentRow(), 17);
  // Held while the question waits (shown again by hand): the taps reach
  // the talk engine and change nothing.
  windowChild("skip")->setActive(true);
  button->OnButtonDown();
  frames(20);
  EXPECT_TRUE(button->buttonDownFlag);
  EXPECT_EQ(talk->currentRow(), 17);
  EXPECT_EQ(talk->nextType(), enumTextNextType::Select);
}

TEST_F(HoldSkipTest, ReleasingOrHidingTheButtonStopsAtOnce) {
  startWithSkipButton();
  button->OnButtonDown();
  frames(2);
  ASSERT_EQ(talk->currentRow(), 2);
  button->OnButtonUp();
  frames(5);
  EXPECT_EQ(talk->currentRow(), 2);
  EXPECT_TRUE(talk->typing()) << "the new line types on by itself";

  button->OnButtonDown();
  frames(1);
  windowChild("skip")->setActive(false);
  EXPECT_FALSE(button->buttonDownFlag);
  const int row = talk->currentRow();
  frames(5);
  EXPECT_EQ(talk->currentRow(), row);
}

TEST_F(HoldSkipTest, APointerHoldOnTheButtonDrivesIt) {
  startWithSkipButton();
  engine::PointerEvent event{};
  button->onPointerDown(event);
  EXPECT_TRUE(button->buttonDownFlag);
  button->onPointerUp(event);
  EXPECT_FALSE(button->buttonDownFlag);
}

}  // namespace
}  // namespace game::stage_testing
