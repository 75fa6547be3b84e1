// The side-story scripts on the stage fixtures. m-1 (CsvJP/SubStory/m-1):
// the first row's "eventbg" puts the still viewer first in its layer, so
// that the stills are drawn behind the portraits, and the rows' "water" and
// "water-off" show and hide the lake water on the first portrait. a-1
// (CsvJP/SubStory/a-1): "event36" puts up the event picture, "event36_1"
// shows it and "delete_event36_1" sends it behind the portraits; the end of
// its talk whites out to the last picture.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/GlobalData.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

class SideStoryTest : public StageTest {
 protected:
  // Loads the game scene in the side story m-1; `withWater` gives the first
  // portrait the "water" child the shipped scene has.
  void startSideStory(bool withWater, const char* story = "m-1") {
    appManager->appgamemode = enumGameMode::SideStory;
    GlobalData::sPlayingShortStoryName = story;
    engine().loadScene("Game");
    frames(2);
    bind();
    nagi = scenePath("/Canvas/Panel_GameUIlMiddle/Chara/chara1");
    ASSERT_NE(nagi, nullptr);
    if (withWater) {
      water = engine().createObject("water", nagi);
      water->setActive(false);
    }
    seconds(3);  // the side story's first talk starts 2.5 s in
  }

  engine::GameObject* nagi = nullptr;
  engine::GameObject* water = nullptr;
};

TEST_F(SideStoryTest, TheStillViewerGoesBehindThePortraitsAndTheWaterComesAndGoes) {
  startSideStory(true);
  ASSERT_EQ(talk->stTalkTagName, "s1");
  engine::GameObject* viewer = scenePath("/Canvas/Panel_GameUIlMiddle/EventImage");
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->siblingIndex(), 0);
  EXPECT_LT(viewer->siblingIndex(), scenePath("/Canvas/Panel_GameUIlMiddle/Chara")->siblingIndex());
  EXPECT_TRUE(water->activeSelf()) << "the row's \"water\" shows it";
  finishTyping();
  tap();
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("The sun dries it."));
  EXPECT_FALSE(water->activeSelf()) << "the row's \"water-off\" hides it";
}

TEST_F(SideStoryTest, APortraitWithoutWaterIsOneLineAndTheTalkGoesOn) {
  startSideStory(false);
  EXPECT_TRUE(engine::Log::contains("mizugi_script: the first portrait has no child \"water\""));
  finishTyping();
  tap();
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("The sun dries it."));
}

TEST_F(SideStoryTest, TheEventPictureComesShowsAndGoesBehindThePortraits) {
  startSideStory(false, "a-1");
  ASSERT_EQ(talk->stTalkTagName, "s1");
  engine::GameObject* event = scenePath("/Canvas/Panel_GameUIlMiddle/event36_1(Clone)");
  ASSERT_NE(event, nullptr) << "\"event36\" puts it up";
  engine::GameObject* picture = event->findChild("event36_1");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->activeSelf());
  finishTyping();
  tap();
  finishTyping();
  EXPECT_TRUE(picture->activeSelf()) << "\"event36_1\" shows it";
  tap();
  finishTyping();
  EXPECT_EQ(shownText(), TalkManager::LineOf("It goes behind."));
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_EQ(event->siblingIndex(), 0) << "behind the portraits";
}

// The pack without the last picture: the talk's end still whites out and
// back, the talk and its interface go, and what is missing is one line each.
TEST_F(SideStoryTest, WithoutTheLastPictureTheEndOfTheTalkIsOneLineAndNoCrash) {
  startSideStory(false, "a-1");
  finishTyping();
  for (int i = 0; i < 2; ++i) {
    tap();
    finishTyping();
  }
  tap();
  seconds(4.5);
  EXPECT_FALSE(talk->talking());
  EXPECT_EQ(scenePath("/Canvas/Panel_GameUIlMiddle/event36_1(Clone)"), nullptr) << "the event object is destroyed";
  EXPECT_TRUE(engine::Log::contains("gojitudan_script: \"Effect/event63\" has no child \"tap\""));
  EXPECT_FALSE(scenePath("/Canvas/Panel_GameUIlBottom")->activeSelf());
}

}  // namespace
}  // namespace game::stage_testing
