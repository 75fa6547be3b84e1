// The item manager on the game scene: starting items, taking items (held,
// not an item, followed by a talk), the header boxes and their refresh,
// using up, selection taps, close-ups, zoom views and the combination that
// always fails. Stage 2-1 starts in "bg21" holding "item01".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/app/ui/BtnMng.h"
#include "game/scenario/CSVMethod.h"
#include "game/stage/components/DestoryObj.h"
#include "tests/game/items/ItemTestSupport.h"

namespace game::items_testing {
namespace {

// Error lines logged since a history mark.
size_t errorsSince(size_t mark) {
  const auto& lines = engine::Log::history();
  const size_t added = engine::Log::historyMark() - mark;
  size_t count = 0;
  for (size_t i = lines.size() - std::min(added, lines.size()); i < lines.size(); ++i) {
    count += lines[i].level == engine::LogLevel::Error;
  }
  return count;
}

TEST_F(ItemTest, AStageStartsWithTheItemsOfTheStartingRow) {
  startExploring();
  // The fixture's row with the key "" lists "item01"; the header is left
  // for the stage script to refresh.
  EXPECT_EQ(items->listStrItem, Names{"item01"});
  EXPECT_TRUE(items->listStrGetItem.empty());
  EXPECT_EQ(headerIcons(), (Names{"", ""}));
  EXPECT_EQ(items->ItemExplain.rows(), find("SceneManager")->getComponent<SM_Game>()->ItemData.rows());

  struct Case {
    const char* table;
    Names held;
  };
  // Columns 1 to 3 of the first row keyed "", up to the first empty one.
  const Case cases[] = {
      {"Id\tA\tB\tC\tD\n\titem02\titem03\titem04\titem05\n", {"item02", "item03", "item04"}},
      {"Id\tA\tB\tC\n\titem02\t\titem04\n", {"item02"}},
      {"Id\tA\tB\tC\nitem02\tx\n\titem03\n\titem04\n", {"item03"}},
      {"Id\tA\nitem02\tx\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    items->listStrItem.clear();
    items->ItemExplain = CSVMethod::SplitCsvGrid(c.table, true, "ItemExplain");
    items->setItemHaveData();
    EXPECT_EQ(items->listStrItem, c.held);
  }
}

TEST_F(ItemTest, TakingAnItemOpensItsCloseUpAndFillsTheHeader) {
  startExploring();
  engine::GameObject* hotspot = script->goBackground->find("tap_bg21_item05");
  hotspot->getComponent<BtnMng>()->OnPointerClick();
  frames(1);
  // The hotspot's tap sound, then the item's.
  EXPECT_EQ(playedSince(), (Names{"SE/button", "SE/item"}));
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item05"}));
  EXPECT_EQ(items->listStrGetItem, Names{"item05"});
  EXPECT_EQ(items->strGetItemName, "item05");
  EXPECT_EQ(headerIcons(), (Names{"icon_item01(Clone)", "icon_item05(Clone)"}));
  // The close-up, its panel and the item window; the move bar is hidden.
  ASSERT_TRUE(items->goItemZm);
  EXPECT_EQ(items->goItemZm->name(), "item05(Clone)");
  EXPECT_EQ(items->goItemZm->parent()->name(), "Panel_GameUIlMiddle");
  EXPECT_TRUE(items->bZmFlg);
  EXPECT_TRUE(items->goItemDetailUI->activeSelf());
  EXPECT_TRUE(itemWindowShown());
  EXPECT_EQ(itemText(), "An iron key from the box.");
  EXPECT_FALSE(talk->goMove->activeSelf());
  EXPECT_EQ(script->calls, (Names{"vir_bgTap:tap_bg21_item05", "vir_chkTapSE:tap_bg21_item05",
                                  "vir_getItemAddTalkHub:item05", "vir_setBgZmOpt:item05(Clone)"}));
  EXPECT_FALSE(hotspot->activeSelf());

  // Closing: cancel sound, everything hidden, the move bar back; no talk
  // follows an item whose view object asks for none.
  markSounds();
  closeItemWindow();
  EXPECT_EQ(playedSince(), (Names{"SE/cancel"}));
  EXPECT_FALSE(items->goItemZm);
  EXPECT_FALSE(items->bZmFlg);
  EXPECT_FALSE(items->goItemDetailUI->activeSelf());
  EXPECT_FALSE(itemWindowShown());
  EXPECT_TRUE(talk->goMove->activeSelf());
  EXPECT_FALSE(talk->talking());

  // Taken again while held: only its text; no sound, icon or list entry.
  markSounds();
  script->calls.clear();
  items->ctrlItemGet("ig-item05");
  frames(1);
  EXPECT_TRUE(playedSince().empty());
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item05"}));
  EXPECT_EQ(items->listStrGetItem, Names{"item05"});
  EXPECT_EQ(headerIcons(), (Names{"icon_item01(Clone)", "icon_item05(Clone)"}));
  EXPECT_FALSE(items->goItemZm);
  EXPECT_TRUE(itemWindowShown());
  EXPECT_EQ(script->calls, Names{"vir_getItemAddTalkHub:item05"});
}

// A talk whose item command names an item already held shows the item's
// text and ends, as after a new item: the next tap on the talk window does
// not take the item again.
TEST_F(ItemTest, ATalkHandingOverAHeldItemEndsAsAfterANewOne) {
  startExploring();
  talk->ctrAdvTalk("s-keyagain", -1);
  frames(1);
  talk->OnClickWindow();  // completes the typing
  frames(1);
  talk->OnClickWindow();  // the item command
  frames(1);
  EXPECT_TRUE(itemWindowShown());
  EXPECT_EQ(itemText(), "A brass key with a round bow.");
  EXPECT_FALSE(talk->talking());
  EXPECT_EQ(talk->nextTag(), "");
  EXPECT_FALSE(talk->goTalkUI->activeSelf());
  script->calls.clear();
  talk->OnClickWindow();
  frames(1);
  EXPECT_EQ(script->calls, Names{});
  EXPECT_EQ(items->listStrItem, Names{"item01"});
}

TEST_F(ItemTest, AnIdThatIsNoItemOnlyJoinsTheThingsFound) {
  startExploring();
  talk->setRowTags(talk->currentTag(), "ig-memo01");
  talk->ctrAdvTalk("", -1);
  frames(1);
  EXPECT_EQ(playedSince(), (Names{"SE/item"}));
  EXPECT_EQ(items->listStrGetItem, Names{"memo01"});
  EXPECT_EQ(items->listStrItem, Names{"item01"});
  EXPECT_EQ(headerIcons(), (Names{"icon_item01(Clone)", ""}));
  EXPECT_EQ(itemText(), "A torn note.");
  EXPECT_TRUE(script->called("vir_TapItemGet:memo01"));
  // Not held, so taking it again takes it again.
  items->closeItemDetail(false, false, false);
  items->ctrlItemGet("memo01");
  EXPECT_EQ(items->listStrGetItem, (Names{"memo01", "memo01"}));
}

TEST_F(ItemTest, ThreeItemsShowTwoIconsAndMoveUpWhenOneIsUsed) {
  startExploring();
  items->ctrlItemGet("item05");
  items->closeItemDetail(false, false, false);
  items->ctrlItemGet("item03");
  items->closeItemDetail(false, false, false);
  frames(1);
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item05", "item03"}));
  // Refreshing without clearing puts the new icons over the old ones.
  EXPECT_EQ(headerIcons(), (Names{"icon_item01(Clone)+icon_item01(Clone)", "icon_item05(Clone)+icon_item05(Clone)"}));

  tapIcon("item01");
  ASSERT_EQ(items->strSelectItem, "icon_item01");
  items->updateItem("item01");
  frames(1);
  EXPECT_EQ(items->listStrItem, (Names{"item05", "item03"}));
  EXPECT_EQ(items->listStrGetItem, (Names{"item05", "item03"}));
  EXPECT_EQ(headerIcons(), (Names{"icon_item05(Clone)", "icon_item03(Clone)"}));
  EXPECT_EQ(items->strSelectItem, "");
  EXPECT_EQ(items->strOnItem, "");
  // A used-up item can be taken again.
  items->ctrlItemGet("item01");
  EXPECT_EQ(items->listStrItem, (Names{"item05", "item03", "item01"}));
}

TEST_F(ItemTest, TapsMarkMoveAndOpenTheSelection) {
  startExploring();
  items->listStrItem.push_back("item05");
  items->setItemHaveAdd(true);
  frames(1);
  markSounds();

  tapIcon("item01");
  EXPECT_EQ(playedSince(), Names{"SE/itemselect"});
  EXPECT_TRUE(marked("item01"));
  EXPECT_EQ(items->strSelectItem, "icon_item01");
  EXPECT_EQ(items->strOnItem, "icon_item01");
  EXPECT_FALSE(items->goItemZm);

  // Another icon: the mark moves.
  tapIcon("item05");
  EXPECT_FALSE(marked("item01"));
  EXPECT_TRUE(marked("item05"));
  EXPECT_EQ(items->strSelectItem, "icon_item05");
  EXPECT_EQ(items->strOnItem, "icon_item05");

  // The marked icon again: its close-up opens and the selection is cleared.
  markSounds();
  tapIcon("item05");
  EXPECT_EQ(playedSince(), (Names{"SE/itemselect", "SE/cancel"}));
  ASSERT_TRUE(items->goItemZm);
  EXPECT_EQ(items->goItemZm->name(), "item05(Clone)");
  EXPECT_EQ(itemText(), "An iron key from the box.");
  EXPECT_EQ(items->strSelectItem, "");
  EXPECT_TRUE(marked("item05"));

  // Closing the close-up takes the mark away.
  closeItemWindow();
  EXPECT_FALSE(marked("item05"));
  EXPECT_EQ(items->strOnItem, "");

  // Starting a talk clears a selection.
  tapIcon("item01");
  ASSERT_TRUE(marked("item01"));
  talk->ctrAdvTalk("s1", -1);
  frames(1);
  EXPECT_FALSE(marked("item01"));
  EXPECT_EQ(items->strSelectItem, "");
  EXPECT_EQ(items->strOnItem, "");
}

TEST_F(ItemTest, IconsPutOnTopOfOlderOnesTakeTheMark) {
  startExploring();
  items->listStrItem.push_back("item05");
  // Without clearing, the new icons lie on the old ones in their boxes.
  items->setItemHaveAdd(false);
  items->setItemHaveAdd(false);
  frames(1);
  tapIcon("item01");
  ASSERT_TRUE(marked("item01"));
  tapIcon("item05");
  EXPECT_FALSE(marked("item01"));
  EXPECT_TRUE(marked("item05"));
  talk->ctrAdvTalk("s1", -1);
  frames(1);
  EXPECT_FALSE(marked("item05"));
}

TEST_F(ItemTest, ABoxTakenShowsItsMaskAndASecondCloseUpIsNotMade) {
  startExploring();
  items->ctrlItemGet("item04");
  ASSERT_TRUE(items->goItemZm);
  engine::GameObject* box = items->goItemZm.get();
  EXPECT_TRUE(box->find("itemMainMask")->activeSelf());
  items->ctrlItemGet("item05");
  frames(1);
  EXPECT_EQ(items->goItemZm.get(), box);
  EXPECT_EQ(itemText(), "An iron key from the box.");
  int closeUps = 0;
  for (engine::GameObject* child : find("/Canvas/Panel_GameUIlMiddle")->children()) {
    closeUps += child->name().rfind("item0", 0) == 0;
  }
  EXPECT_EQ(closeUps, 1);
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item04", "item05"}));
}

TEST_F(ItemTest, AnItemWithAFollowUpStartsItsTalkWhenTheWindowCloses) {
  startExploring();
  script->goBackground->find("tap_bg21_item03")->getComponent<BtnMng>()->OnPointerClick();
  frames(1);
  ASSERT_EQ(items->strGetItemName, "item03");
  EXPECT_FALSE(talk->talking());
  engine::GameObject* close = talk->goItemUI->find("ItemWindow/itemclose");
  tap(close);
  EXPECT_FALSE(items->goItemZm);
  EXPECT_TRUE(talk->talking());
  seconds(3);
  EXPECT_EQ(talk->text->text(), "The\u00A0candle\u00A0is\u00A0warm.");
  // The action stays on the button until a stage script clears it.
  EXPECT_EQ(close->getComponent<engine::Button>()->onClick.size(), 1u);
}

TEST_F(ItemTest, ZoomViewsStackAndCloseOneByOneOrAllAtOnce) {
  startExploring();
  items->setItemHaveAdd(false);
  items->setBgZm("zm01", true);
  frames(1);
  EXPECT_EQ(playedSince(), Names{"SE/zoom"});
  ASSERT_TRUE(items->goZmBg);
  engine::GameObject* lower = items->goZmBg.get();
  // Just above the view's background.
  EXPECT_EQ(middleChild(0), script->goBackground.get());
  EXPECT_EQ(middleChild(1), lower);
  EXPECT_TRUE(items->goZmUI->activeSelf());
  EXPECT_TRUE(lower->find("gray")->activeSelf());

  items->setBgZm("zm02", false);
  frames(1);
  ASSERT_TRUE(items->goZmBg2);
  engine::GameObject* upper = items->goZmBg2.get();
  engine::GameObject* middle = find("/Canvas/Panel_GameUIlMiddle");
  EXPECT_EQ(middle->child(middle->childCount() - 1), upper);
  EXPECT_FALSE(upper->find("gray")->activeSelf());
  EXPECT_EQ(script->calls, (Names{"vir_setBgZmOpt:zm01(Clone)", "vir_setBgZmOpt:zm02(Clone)"}));

  // An item close-up hides the zoom controls; closing it through the
  // window with a marked icon shows them again.
  tapIcon("item01");
  tapIcon("item01");
  EXPECT_FALSE(items->goZmUI->activeSelf());
  closeItemWindow();
  EXPECT_TRUE(items->goZmUI->activeSelf());

  // The close button of a zoom view closes the upper one first.
  engine::GameObject* closer = engine().createObject("closer");
  DestoryObj* destroyer = closer->addComponent<DestoryObj>();
  markSounds();
  destroyer->DestoryObjZmBg();
  frames(1);
  EXPECT_EQ(playedSince(), Names{"SE/cancel"});
  EXPECT_FALSE(items->goZmBg2);
  EXPECT_EQ(items->goZmBg.get(), lower);
  destroyer->DestoryObjZmBg();
  frames(1);
  EXPECT_FALSE(items->goZmBg);

  // The lower view's own close button hides the controls too.
  items->setBgZm("zm01", true);
  tap(find("/Canvas/Panel_GameUIlBottom/ZoomUI/zoomclose"));
  EXPECT_FALSE(items->goZmBg);
  EXPECT_FALSE(items->goZmUI->activeSelf());

  // A view move that changes views closes both.
  items->setBgZm("zm01", false);
  items->setBgZm("zm02", false);
  script->moveViewAllow("bg22");
  seconds(1.5);
  EXPECT_FALSE(items->goZmBg);
  EXPECT_FALSE(items->goZmBg2);
  EXPECT_FALSE(items->bZmFlg);
}

TEST_F(ItemTest, TheEndOfATalkShowsTheZoomControlsOfAnOpenZoomView) {
  startExploring();
  items->setBgZm("zm01", false);
  talk->ctrAdvTalk("s1", -1);
  seconds(2);
  talk->OnClickWindow();
  seconds(1);
  talk->OnClickWindow();
  frames(2);
  ASSERT_FALSE(talk->talking());
  EXPECT_TRUE(items->goZmUI->activeSelf());
}

TEST_F(ItemTest, EveryCombinationFailsASecondLater) {
  startExploring();
  items->goItemChoice->setActive(true);
  items->ctrlGoiseiAction("item01", "item05");
  EXPECT_NE(items->goItemChoice->findChild("gouseisippai(Clone)"), nullptr);
  seconds(0.9);
  EXPECT_FALSE(script->called("vir_ctrlFailGouseiOpt:item01+item05"));
  seconds(0.2);
  EXPECT_TRUE(script->called("vir_ctrlFailGouseiOpt:item01+item05"));

  // A request while the stop flag is set is dropped once.
  script->calls.clear();
  items->bGouseishoriStop = true;
  items->ctrlGoiseiAction("item01", "item05");
  seconds(1.5);
  EXPECT_FALSE(items->bGouseishoriStop);
  EXPECT_TRUE(script->calls.empty());
}

TEST_F(ItemTest, TakingForTheViewSkipsSoundHeaderAndTheThingsFound) {
  startExploring();
  engine::GameObject* scene = find("SceneManager");
  scene->getComponent<ItemManager>()->receive("ctrlItemGetForBg", std::string("ig-item02"));
  frames(1);
  EXPECT_TRUE(playedSince().empty());
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item02"}));
  EXPECT_TRUE(items->listStrGetItem.empty());
  EXPECT_EQ(headerIcons(), (Names{"", ""}));
  ASSERT_TRUE(items->goItemZm);
  EXPECT_EQ(itemText(), "A winding key for a clock.");
}

TEST_F(ItemTest, AnItemWithoutATextRowIsOneLogLineAndTheGameGoesOn) {
  startExploring();
  const size_t mark = engine::Log::historyMark();
  items->ctrlItemGet("item06");
  frames(1);
  EXPECT_EQ(errorsSince(mark), 1u);
  EXPECT_TRUE(engine::Log::containsSince(mark, "item06"));
  EXPECT_TRUE(engine::Log::containsSince(mark, "ItemExplain"));
  // Taken all the same; the window can be closed and talks go on.
  EXPECT_EQ(items->listStrItem, (Names{"item01", "item06"}));
  closeItemWindow();
  EXPECT_FALSE(items->goItemZm);
  talk->ctrAdvTalk("s1", -1);
  frames(1);
  EXPECT_TRUE(talk->talking());
}

}  // namespace
}  // namespace game::items_testing
