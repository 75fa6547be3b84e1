// The side story m-1's script on the stage fixtures (CsvJP/SubStory/m-1):
// the first row's "eventbg" puts the still viewer first in its layer, so
// that the stills are drawn behind the portraits, and the rows' "water" and
// "water-off" show and hide the lake water on the first portrait.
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
  void startSideStory(bool withWater) {
    appManager->appgamemode = enumGameMode::SideStory;
    GlobalData::sPlayingShortStoryName = "m-1";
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

}  // namespace
}  // namespace game::stage_testing
