// The title cards of a stage start on the fixture game scene: the episode
// card that slides in and out, the chapter card that fades in and out, and
// the modes without cards.
#include <string>
#include <vector>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "game/app/GlobalData.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

class TitleTest : public StageTest {
 protected:
  engine::GameObject* card(const std::string& name) {
    return scenePath("Canvas/Panel_GameUIlMiddle/" + name + "(Clone)");
  }
  static std::string picture(engine::GameObject* object) {
    return object->getComponent<engine::Image>()->spritePath;
  }
  static float alpha(engine::GameObject* object) { return object->getComponent<engine::AlphaGroup>()->alpha(); }
};

TEST_F(TitleTest, EpisodePicturesFollowThePlayOrder) {
  struct Case {
    std::string stage, picture;
  };
  for (const Case& c : std::vector<Case>{{"0-1", "stagetitle_episode01"},
                                         {"1-1", "stagetitle_episode04"},
                                         {"1-2", "stagetitle_episode05"},
                                         {"6-5", "stagetitle_episode23"},
                                         {"7-1", ""},
                                         {"", ""}}) {
    EXPECT_EQ(TalkStills::chkEpisodeSprite(c.stage), c.picture) << c.stage;
  }
}

TEST_F(TitleTest, TheEpisodeCardSlidesInOneSecondAfterTheStartAndLeaves) {
  GlobalData::sPlayingCsvName = "1-2";
  startGame(0.9);
  EXPECT_EQ(card("EpsodeTitle"), nullptr);
  // Stage 2 of a chapter: no chapter card.
  EXPECT_EQ(card("StageTitle"), nullptr);
  seconds(0.2);
  engine::GameObject* episode = card("EpsodeTitle");
  ASSERT_NE(episode, nullptr);
  EXPECT_EQ(picture(episode->find("img")), "StageTitle/stagetitle_episode05");
  seconds(0.8);
  EXPECT_FLOAT_EQ(episode->find("Line")->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(episode->find("img")->anchoredPosition().x, 0.0f);
  // After a second's hold both slide out, the line right, the picture left;
  // the card goes when the picture is out.
  seconds(1.4);
  ASSERT_NE(card("EpsodeTitle"), nullptr);
  EXPECT_GT(episode->find("Line")->anchoredPosition().x, 0.0f);
  EXPECT_LT(episode->find("img")->anchoredPosition().x, 0.0f);
  seconds(0.5);
  EXPECT_EQ(card("EpsodeTitle"), nullptr);
}

TEST_F(TitleTest, AStageOutsideThePlayOrderShowsTheEpisodeRuleWithoutAPicture) {
  appManager->iPlayingStg = 4;
  startGame(1.1);
  engine::GameObject* episode = card("EpsodeTitle");
  ASSERT_NE(episode, nullptr);
  EXPECT_FALSE(episode->find("img")->activeSelf());
  EXPECT_TRUE(episode->find("Line")->activeSelf());
  EXPECT_FALSE(engine::Log::contains("refused sprite path"));
}

TEST_F(TitleTest, TheChapterCardFadesInAndIsDestroyedAfterItFadesOut) {
  startGame(0.5);
  talk->stills().startTitle();
  engine::GameObject* chapter = card("StageTitle");
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(picture(chapter->find("Stage")), "StageTitle/stagetitle_1");
  seconds(1.05);
  EXPECT_FLOAT_EQ(alpha(chapter->find("base")), 1.0f);
  EXPECT_FLOAT_EQ(alpha(chapter->find("Stage")), 0.0f);
  seconds(1.35);
  EXPECT_FLOAT_EQ(alpha(chapter->find("Stage")), 1.0f);
  seconds(2.2);
  EXPECT_EQ(card("StageTitle"), nullptr);
}

TEST_F(TitleTest, ASideStoryShowsNoTitleCards) {
  startGame(0.5);
  appManager->appgamemode = enumGameMode::SideStory;
  talk->stills().startTitle();
  talk->stills().startEpisode();
  frames(1);
  EXPECT_EQ(card("StageTitle"), nullptr);
  EXPECT_EQ(card("EpsodeTitle"), nullptr);
}

}  // namespace
}  // namespace game::stage_testing
