// The move menu and the passage buttons on the fixture game scene: opening
// the menu on the current room's floor alone, going to a room of another floor,
// passages with their stair sounds, a move the stage script cancels, and
// the faults of menus and targets.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/movemenu/MoveMenuTestSupport.h"

namespace game::movemenu_testing {
namespace {

using Names = std::vector<std::string>;

TEST_F(MoveMenuTest, OpeningInTheLivingRoomShowsItsPageHidesItsTapAreaAndMarksIt) {
  startExploring();
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(menu()->activeSelf());
  click(talk->goMove->find("moveset/moveBtn"));

  EXPECT_TRUE(menu()->activeSelf());
  EXPECT_EQ(pagesShown(), Names{"map_1"});
  engine::GameObject* living = menuPath("map_1/living");
  EXPECT_FALSE(living->findChild("col")->activeSelf());
  EXPECT_TRUE(menuPath("map_1/entrance/col")->activeSelf());
  ASSERT_NE(talk->moveMenu().cursor(), nullptr);
  EXPECT_EQ(talk->moveMenu().cursor()->parent(), living);
  EXPECT_EQ(talk->moveMenu().cursor()->name(), "cursorGroup(Clone)");

  // Opening again keeps one cursor.
  talk->moveMenu().openMoveMenu();
  frames(1);
  int cursors = 0;
  for (engine::GameObject* child : living->children()) cursors += !child->isDestroyed() && child->name() == "cursorGroup(Clone)";
  EXPECT_EQ(cursors, 1);
}

TEST_F(MoveMenuTest, ChoosingARoomOfAnotherPageMovesThereAndClosesTheMenu) {
  startExploring();
  talk->moveMenu().openMoveMenu();
  frames(1);
  // Another floor is not offered on the menu (its stair is the way there);
  // the move itself still goes to any room of the house.
  EXPECT_FALSE(menuPath("tabs/tab_map_2")->activeSelf());
  EXPECT_TRUE(menuPath("tabs/tab_map_1")->activeSelf());

  markSounds();
  talk->execMove("bg14");
  frames(1);
  EXPECT_EQ(playedSince(), (Names{"SE/move", "SE/walk"}));
  EXPECT_EQ(script->movePossibleSiten, Names{"bg14"});
  // The stage hook runs right after the move started, before the view changes.
  EXPECT_TRUE(script->called("vir_execMoveOpt:bg04"));
  EXPECT_TRUE(menu()->activeSelf());

  seconds(1.1);
  EXPECT_EQ(script->currentViewName(), "bg14");
  EXPECT_FALSE(menu()->activeSelf());
  EXPECT_EQ(talk->moveMenu().cursor(), nullptr);
  EXPECT_TRUE(menuPath("map_1/living/col")->activeSelf());
  EXPECT_TRUE(menuPath("map_2/staircase3/col")->activeSelf());
  seconds(1.1);
  EXPECT_TRUE(script->called("vir_MoveViewAfter"));

  // Opened on the landing, the menu shows the upper floor and offers only
  // its tab.
  talk->moveMenu().openMoveMenu();
  frames(1);
  EXPECT_EQ(pagesShown(), Names{"map_2"});
  EXPECT_FALSE(menuPath("map_2/staircase3/col")->activeSelf());
  EXPECT_TRUE(menuPath("tabs/tab_map_2")->activeSelf());
  EXPECT_FALSE(menuPath("tabs/tab_map_1")->activeSelf());
}

TEST_F(MoveMenuTest, RoomsWhoseViewIsNotInThePackAreNotOffered) {
  // The fixture draws bg14 of the upper floor and nothing of the attic.
  startExploring();
  talk->moveMenu().openMoveMenu();
  frames(1);
  EXPECT_TRUE(menuPath("map_2/staircase3/col")->activeSelf());
  EXPECT_FALSE(menuPath("map_2/oruganroom/col")->activeSelf());
  EXPECT_FALSE(menuPath("map_4/attic/col")->activeSelf());
  EXPECT_FALSE(menuPath("tabs/tab_map_4")->activeSelf());
}

TEST_F(MoveMenuTest, TheCloseButtonGivesTheTapAreaBackWithoutAMove) {
  startExploring();
  talk->moveMenu().openMoveMenu();
  frames(1);
  click(menuPath("close"));
  EXPECT_FALSE(menu()->activeSelf());
  EXPECT_EQ(talk->moveMenu().cursor(), nullptr);
  EXPECT_TRUE(menuPath("map_1/living/col")->activeSelf());
  seconds(2.5);
  EXPECT_EQ(script->currentViewName(), "bg04");
  EXPECT_FALSE(script->called("vir_MoveViewBefore"));
}

TEST_F(MoveMenuTest, PassagesPlayTheirStairSoundAndHideEveryPassageButton) {
  struct Case {
    const char* button;
    const char* target;
    Names sounds;
  };
  const Case cases[] = {
      {"button_inside5", "bg21", {"SE/kaidan2", "SE/walk"}}, {"button_inside2", "bg08", {"SE/kaidan2", "SE/walk"}},
      {"button_inside3", "bg14", {"SE/kaidan1", "SE/walk"}}, {"button_inside6", "bg04", {"SE/kaidan1", "SE/walk"}},
      {"button_inside4", "bg08", {"SE/kaidan3", "SE/walk"}}, {"button_inside7", "bg21", {"SE/kaidan3", "SE/walk"}},
      {"button_inside1", "bg14", {"SE/walk"}},
  };
  startExploring();
  engine::GameObject* scene = engine().find("SceneManager");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    for (int number = 1; number <= TalkMoveMenu::kPassageButtons; ++number) passage(number)->setActive(true);
    // A stage script gives the button its passage as a click binding.
    auto* button = talk->goMove->findChild(c.button)->getComponent<engine::Button>();
    button->clickBindings = {{scene, "execMove", std::vector<std::string>{c.target, c.button}}};
    markSounds();
    click(&button->gameObject());
    EXPECT_EQ(playedSince(), c.sounds);
    for (int number = 1; number <= TalkMoveMenu::kPassageButtons; ++number) EXPECT_FALSE(passage(number)->activeSelf());
    seconds(2.1);
    EXPECT_EQ(script->currentViewName(), c.target);
  }
}

TEST_F(MoveMenuTest, AMoveTheStageCancelsLeavesTheViewAndTheOpenMenu) {
  startExploring();
  script->cancelMoves = true;
  passage(3)->setActive(true);
  talk->moveMenu().openMoveMenu();
  frames(1);
  markSounds();
  click(menuPath("map_1/entrance/col"));
  seconds(2.5);

  EXPECT_TRUE(script->called("vir_MoveViewBefore"));
  EXPECT_EQ(script->currentViewName(), "bg04");
  // The sound and the passage reset come before the stage is asked, and the
  // stage hook of the menu still runs.
  EXPECT_EQ(playedSince(), Names{"SE/move"});
  EXPECT_FALSE(passage(3)->activeSelf());
  EXPECT_TRUE(script->called("vir_execMoveOpt:bg04"));
  EXPECT_FALSE(script->called("vir_MoveViewOnBlack"));
  // The menu stays open on the current room.
  EXPECT_TRUE(menu()->activeSelf());
  EXPECT_NE(talk->moveMenu().cursor(), nullptr);
  EXPECT_FALSE(menuPath("map_1/living/col")->activeSelf());
}

TEST(PassageSound, EachButtonHasItsStairSound) {
  EXPECT_EQ(TalkMoveMenu::passageSound(""), "move");
  EXPECT_EQ(TalkMoveMenu::passageSound("button_inside1"), "");
  EXPECT_EQ(TalkMoveMenu::passageSound("button_inside8"), "");
  EXPECT_EQ(TalkMoveMenu::passageSound("button_inside6"), "kaidan1");
}

TEST_F(MoveMenuTest, FaultsOfTargetsAndMenusAreLoggedAndStopOnlyTheirStep) {
  startExploring();
  // A view in no room of the house.
  talk->execMove("bg28");
  seconds(2.5);
  EXPECT_TRUE(engine::Log::contains("execMove ::: the view \"bg28\" lies in no room of the house; no move"));
  EXPECT_EQ(script->currentViewName(), "bg04");
  EXPECT_FALSE(script->called("vir_MoveViewBefore"));

  // A message that names no view.
  engine().send(*engine().find("SceneManager"), "execMove", 3);
  EXPECT_TRUE(engine::Log::contains("execMove ::: needs a view name or [view, button]"));

  // Opened in a view of no room (outside the house), the menu shows no page
  // and marks nothing.
  script->setObjBg("bg28");
  frames(1);
  talk->moveMenu().openMoveMenu();
  frames(1);
  EXPECT_TRUE(engine::Log::contains("openMoveMenu ::: the current view \"bg28\" lies in no room of the house"));
  EXPECT_EQ(pagesShown(), Names{});
  EXPECT_EQ(talk->moveMenu().cursor(), nullptr);
  talk->closeMoveManu();
  script->setObjBg("bg04");
  frames(1);

  // A menu without the current room's object still opens its page.
  menuPath("map_1/living")->destroy();
  frames(1);
  talk->moveMenu().openMoveMenu();
  frames(1);
  EXPECT_TRUE(engine::Log::contains("the move menu has no room object \"map_1/living\""));
  EXPECT_EQ(pagesShown(), Names{"map_1"});

  // A page that does not exist.
  talk->moveMenu().showMapPage("map_9");
  EXPECT_TRUE(engine::Log::contains("showMapPage ::: the move menu has no map page \"map_9\""));
  EXPECT_EQ(pagesShown(), Names{"map_1"});

  // No menu at all.
  talk->moveMenu().goMoveMenu = nullptr;
  talk->moveMenu().openMoveMenu();
  EXPECT_TRUE(engine::Log::contains("openMoveMenu ::: TalkManager has no move menu (goMoveMenu)"));
}

}  // namespace
}  // namespace game::movemenu_testing
