// The in-game menu and its help page: on the fixture game scene, and the
// shipped templates on the shipped content pack.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/stage/components/CommonMenuMnager.h"
#include "tests/game/stagecomponents/StageComponentsTestSupport.h"

namespace game::stage_testing {
namespace {

class Menu : public StageComponentsTest {
 protected:
  // Opens the menu through the game scene and returns a raw pointer, which is good only until the
  // menu is closed.
  engine::GameObject* openMenu() {
    game->openMenuObj();
    return game->goMenu.get();
  }
  // Clicks the button directly, without pointer input. The name is taken below "btn/" and must
  // exist in the menu, as the lookup is not checked.
  static void press(engine::GameObject& menu, const std::string& button) {
    menu.find("btn/" + button)->getComponent<engine::Button>()->click();
  }
  engine::GameObject* bottom() { return game->GetPanel(InstPosPanel::Panel_GameUIlBottom); }
};

TEST_F(Menu, CloseDestroysTheMenuUnlessAnOnCloseActionTakesOver) {
  startGame(1);
  engine::GameObject* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), bottom());
  press(*menu, "close");
  // Already empty right after the click, before any frame has run.
  EXPECT_FALSE(game->goMenu);

  // The first menu is gone, so a new one is opened and the old pointer replaced.
  menu = openMenu();
  int closes = 0;
  // With an action set, closing is left to it: the action counts one call and the menu is still
  // there a frame later.
  menu->getComponent<CommonMenuMnager>()->OnClose = [&closes] { ++closes; };
  press(*menu, "close");
  frames(1);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(game->goMenu);
}

TEST_F(Menu, HelpOpensANewPageUnderTheBottomLayerThatClosesItself) {
  startGame(1);
  engine::GameObject* menu = openMenu();
  press(*menu, "help");
  press(*menu, "help");
  // Both pages have the same name, so the children are walked to count them; a lookup by name
  // would return just one.
  std::vector<engine::GameObject*> pages;
  for (engine::GameObject* child : bottom()->children()) {
    if (child->name() == "help(Clone)") pages.push_back(child);
  }
  ASSERT_EQ(pages.size(), 2u);
  // A reference, unlike the raw pointer in the list, can tell that the page has been destroyed.
  engine::Ref<engine::GameObject> first(pages[0]);
  first->find("close")->getComponent<engine::Button>()->click();
  frames(1);
  EXPECT_FALSE(first);
  // The second page is still there, so a page's close button takes away just its own page.
  EXPECT_NE(bottom()->findChild("help(Clone)"), nullptr);
  // The menu stays open below the help.
  EXPECT_TRUE(game->goMenu);
}

TEST_F(Menu, TitleButtonGoesNonInteractiveAndLoadsTheTitleBehindTheFade) {
  SceneLoadManager* loader = makeSceneLoader();
  startGame(1);
  engine::GameObject* menu = openMenu();
  engine::Button* title = menu->find("btn/title")->getComponent<engine::Button>();
  title->click();
  EXPECT_FALSE(title->interactable());
  EXPECT_EQ(loader->GetNextSceneName(), "Title");
  EXPECT_FLOAT_EQ(loader->LoadSceneWaitTime, 0.8f);
  // The wait is 0.8 s: at 0.4 s the game scene is still active, at 0.9 s the load scene has taken
  // over.
  seconds(0.4);
  EXPECT_EQ(engine().activeScene().name(), "Game");
  seconds(0.5);
  EXPECT_EQ(engine().activeScene().name(), "Load");
  // The "Load" scene's controller starts the direct load.
  loader->LoadScene_NextScene(SceneLoadManager::kLoadSceneWait);
  seconds(0.4);
  EXPECT_EQ(engine().activeScene().name(), "Title");
}

TEST_F(Menu, TitleWithoutASceneLoaderLogsAndStaysInTheGame) {
  startGame(1);
  engine::GameObject* menu = openMenu();
  // Limits the log search to lines written after this point, so output from opening the menu
  // cannot satisfy it.
  size_t mark = engine::Log::historyMark();
  press(*menu, "title");
  // Longer than the 0.8 s wait of a normal title load, so a scene change would have shown by now.
  // The button is still used up, although nothing loads.
  seconds(1);
  EXPECT_FALSE(menu->find("btn/title")->getComponent<engine::Button>()->interactable());
  EXPECT_TRUE(engine::Log::containsSince(mark, "no SceneLoadManager; the title is not loaded"));
  EXPECT_EQ(engine().activeScene().name(), "Game");
}

TEST_F(Menu, ShareWithoutASocialManagerSaysSoAndChangesNothing) {
  startGame(1);
  engine::GameObject* menu = openMenu();
  size_t mark = engine::Log::historyMark();
  press(*menu, "sns");
  frames(1);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no SocialManager; nothing is shared"));
  EXPECT_TRUE(game->goMenu);
  // Also shows that the share button did not open the help page.
  EXPECT_EQ(bottom()->findChild("help(Clone)"), nullptr);
}

// The shipped menu and help page build without a fault and their buttons
// do what they say.
TEST(ShippedMenu, MenuAndHelpBuildCleanlyAndTheirButtonsWork) {
  // This test builds its own engine instead of using the fixture, so it resets the stage statics
  // itself, before and after. The inner block makes sure the engine is destroyed before the second
  // reset.
  resetStageStatics();
  engine::Log::setQuiet(true);
  {
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine::Engine engine(std::move(config));
    // Registered before the templates are built, because building them needs the component types
    // by name.
    registerGameComponents(engine.registry());
    registerStageComponents(engine.registry());
    // Takes the place of the game scene's bottom layer; the help page is expected to appear as its
    // child.
    engine::GameObject* layer = engine.createObject("Panel_GameUIlBottom");
    // Cleared here so that the error check below covers the building and first frames of both
    // templates, and no earlier lines.
    engine::Log::clearHistory();
    engine::GameObject* menu = engine::instantiate(engine, "Common/Menu", layer);
    ASSERT_NE(menu, nullptr);
    engine.step(kFrame);
    ASSERT_NE(menu->getComponent<CommonMenuMnager>(), nullptr);
    // Title and share are only checked for a button component; help and close are the two that get
    // clicked.
    for (const char* button : {"btn/title", "btn/help", "btn/sns", "btn/close"}) {
      EXPECT_NE(menu->find(button)->getComponent<engine::Button>(), nullptr) << button;
    }
    menu->find("btn/help")->getComponent<engine::Button>()->click();
    engine::GameObject* help = layer->findChild("help(Clone)");
    ASSERT_NE(help, nullptr);
    engine.step(kFrame);
    for (const engine::LogLine& line : engine::Log::history()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.text;
    }
    // Taken while both objects are alive, so that their destruction can be seen after the clicks.
    engine::Ref<engine::GameObject> helpRef(help), menuRef(menu);
    help->find("close")->getComponent<engine::Button>()->click();
    menu->find("btn/close")->getComponent<engine::Button>()->click();
    engine.step(kFrame);
    EXPECT_FALSE(helpRef);
    EXPECT_FALSE(menuRef);
  }
  resetStageStatics();
  engine::Log::setQuiet(false);
}

}  // namespace
}  // namespace game::stage_testing
