// Skipping to the end of a talk block (skipTalk / selectEndRow), the skip
// buttons the talk engine shows and hides, and the menu button lock.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/autoskip/AutoSkipSupport.h"

namespace game::stage_testing {
namespace {

TEST_F(AutoSkipTest, TheEndRowOfABlockIsTheNextRowTaggedE) {
  startInTalk();
  struct Case {
    int from;
    int end;
  };
  // From a tagged row, an untagged one, an "e" row itself, and past a row
  // without text.
  for (const Case& c : {Case{4, 7}, Case{5, 7}, Case{7, 7}, Case{1, 3}, Case{12, 14}}) {
    EXPECT_EQ(talk->autoSkip().selectEndRow(c.from), c.end) << "from row " << c.from;
  }
}

TEST_F(AutoSkipTest, SkipTalkShowsTheERow) {
  startInTalk();
  talkTo("s-skip");
  ASSERT_EQ(talk->currentRow(), 4);
  talk->skipTalk(talk->currentRow());
  EXPECT_EQ(talk->currentRow(), 7);
  EXPECT_EQ(talk->nextType(), enumTextNextType::End);
  typeOut();
  EXPECT_EQ(shownText(), TalkManager::LineOf("Skip end"));
}

TEST_F(AutoSkipTest, SkipTalkFadesToARowWithAViewThatComesFirst) {
  startInTalk();
  talkTo("s-skipview");
  ASSERT_TRUE(talk->typing()) << "the skip comes while the line types";
  windowChild("skip")->setActive(false);
  EXPECT_EQ(talk->autoSkip().selectEndRow(8), TalkAutoSkip::kSkipMoveStarted);
  EXPECT_TRUE(talk->viewChangePending());
  EXPECT_EQ(talk->currentRow(), 8) << "the row changes behind the fade";
  seconds(5);
  EXPECT_FALSE(talk->viewChangePending());
  EXPECT_EQ(talk->currentRow(), 10);
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->name(), "bg08(Clone)");
  EXPECT_TRUE(windowChild("skip")->activeSelf()) << "the end of the fade shows the skip button";
  typeOut();
  EXPECT_EQ(shownText(), TalkManager::LineOf("In the kitchen"));
}

TEST_F(AutoSkipTest, ABlockWithoutAnERowIsLoggedAndTheTalkStays) {
  startInTalk();
  talkTo("s-noend");
  const size_t mark = engine::Log::historyMark();
  talk->skipTalk(19);
  EXPECT_TRUE(engine::Log::containsSince(mark, "CsvJP/MainStory/6-2")) ;
  EXPECT_TRUE(engine::Log::containsSince(mark, "no row tagged \"e\" after row 19"));
  EXPECT_EQ(talk->currentRow(), 19);
  EXPECT_TRUE(talk->talking());
}

TEST_F(AutoSkipTest, TheSkipButtonIsOfferedExceptInOneRowTalks) {
  startGame(1.0);
  EXPECT_TRUE(windowChild("skip")->activeSelf()) << "activeSkip at scene start";
  EXPECT_FALSE(windowChild("skipAd")->activeSelf());
  seconds(4.0);
  ASSERT_TRUE(talk->talking());
  talkTo("s-one-e");
  EXPECT_FALSE(windowChild("skip")->activeSelf());
  EXPECT_FALSE(windowChild("skipAd")->activeSelf());
  talkTo("s-skip");
  EXPECT_TRUE(windowChild("skip")->activeSelf());
  EXPECT_FALSE(windowChild("skipAd")->activeSelf()) << "the advert skip button is only ever hidden";
}

TEST_F(AutoSkipTest, AMenuButtonLocksGreyAndUnlocksWhite) {
  startGame(1.0);
  engine::GameObject* menu = engine().createObject("Menu");
  engine::GameObject* all = engine().createObject("MenuOpenAllBtn", menu);
  engine::GameObject* hint = engine().createObject("hint", all);
  auto* picture = hint->addComponent<engine::Image>();
  auto* button = hint->addComponent<engine::Button>();
  game->goMenu = menu;

  talk->autoSkip().setMenuBtnLock("hint", true);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(picture->color(), engine::Color::rgba8(128, 128, 128));
  talk->autoSkip().setMenuBtnLock("hint", false);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(picture->color(), engine::Color::white());

  const size_t mark = engine::Log::historyMark();
  talk->autoSkip().setMenuBtnLock("gallery", true);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no menu button \"MenuOpenAllBtn/gallery\""));
  game->goMenu = nullptr;
  talk->autoSkip().setMenuBtnLock("hint", true);
  EXPECT_TRUE(engine::Log::containsSince(mark, "(no menu is open)"));
}

}  // namespace
}  // namespace game::stage_testing
