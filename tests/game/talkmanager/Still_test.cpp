// The still cues of the talk engine and the still viewer on the fixture game
// scene: opening layers, the slides, the pan and the rest mark, the same cue
// twice, closing with an empty cue and at the end of a talk, and a scene
// without a viewer.
#include <string>

#include "engine/core/Log.h"

#include "engine/ui/Image.h"
#include "game/talk/EventImageManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

class StillTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    startGame(5.0);
    finishTyping();
    viewer = game->GC_EventManager.get();
    ASSERT_NE(viewer, nullptr);
    main = viewer->goEventMain.get();
    ASSERT_NE(main, nullptr);
  }
  engine::GameObject* part(const std::string& path) { return viewer->gameObject().find(path); }
  std::string picture(const std::string& path) { return part(path)->getComponent<engine::Image>()->spritePath; }
  float y() { return main->localPosition().y; }
  EventImageManager* viewer = nullptr;
  engine::GameObject* main = nullptr;
};

TEST_F(StillTest, ACueOpensItsLayersAndTheSameCueAgainLeavesTheStill) {
  talk->stills().setEventImage("event01-event02");
  EXPECT_TRUE(main->activeSelf());
  EXPECT_TRUE(part("Block")->activeSelf());
  EXPECT_EQ(picture("EventMain/Bass/Img1"), "Event/event01");
  EXPECT_EQ(picture("EventMain/Bass/Img2"), "Event/event02");
  EXPECT_FALSE(part("EventMain/Bass/Img3")->activeSelf());
  EXPECT_EQ(talk->stills().strEventNameTmp(), "event01-event02");

  // The same cue: nothing is opened again (a hidden layer stays hidden).
  part("EventMain/Bass/Img2")->setActive(false);
  talk->stills().setEventImage("event01-event02");
  EXPECT_FALSE(part("EventMain/Bass/Img2")->activeSelf());

  // An item close-up has its backdrop and no tap blocker.
  talk->stills().resetEventImage();
  talk->stills().setEventImage("item01");
  EXPECT_TRUE(part("EventMain/Bass/ImgItem")->activeSelf());
  EXPECT_TRUE(part("EventMain/Bass/itembg")->activeSelf());
  EXPECT_FALSE(part("Block")->activeSelf());
  EXPECT_EQ(picture("EventMain/Bass/ImgItem"), "item/item01");

  // An empty cue closes the still and clears its pictures.
  talk->stills().setEventImage("");
  EXPECT_FALSE(main->activeSelf());
  EXPECT_EQ(talk->stills().strEventNameTmp(), "");
  EXPECT_EQ(picture("EventMain/Bass/ImgItem"), "");
}

TEST_F(StillTest, StarCuesSlideTheStillInFromBelow) {
  talk->stills().setEventImage("event01*");
  EXPECT_EQ(picture("EventMain/Bass/Img1"), "Event/event01");
  EXPECT_FLOAT_EQ(y(), 1294.8f);
  seconds(0.5);
  EXPECT_GT(y(), 0.0f);
  seconds(0.55);
  EXPECT_FLOAT_EQ(y(), 0.0f);

  talk->stills().setEventImage("event02*2.5");
  EXPECT_EQ(picture("EventMain/Bass/Img1"), "Event/event02");
  seconds(2.0);
  EXPECT_GT(y(), 0.0f);
  seconds(0.55);
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(StillTest, APanCueMovesTheStillDownAndARestCuePlacesItAtOnce) {
  talk->stills().setEventImage("event01#");
  EXPECT_EQ(picture("EventMain/Bass/Img1"), "Event/event01");
  seconds(3.05);
  EXPECT_FLOAT_EQ(y(), -250.66f);
  talk->stills().setEventImage("event03%");
  EXPECT_EQ(picture("EventMain/Bass/Img1"), "Event/event03");
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(StillTest, TheEndOfATalkClosesTheStill) {
  talk->stills().setEventImage("event01");
  ASSERT_TRUE(main->activeSelf());
  talk->endTalk();
  EXPECT_FALSE(main->activeSelf());
  EXPECT_EQ(talk->stills().strEventNameTmp(), "");
  // A cross-fade in progress is settled 1.1 s after the next cue.
  viewer->bFadeOn = true;
  part("EventMain/Bass/Img2")->getComponent<engine::Image>()->setColor(engine::Color(1, 1, 1, 0.3f));
  talk->stills().setEventImage("");
  seconds(1.15);
  EXPECT_FALSE(viewer->bFadeOn);
  EXPECT_EQ(part("EventMain/Bass/Img2")->getComponent<engine::Image>()->color(), engine::Color::white());
}

TEST_F(StillTest, AStillWithoutAViewerIsOneLogLineAndTheTalkGoesOn) {
  game->GC_EventManager = nullptr;
  auto viewerFaults = [] {
    int n = 0;
    for (const engine::LogLine& line : engine::Log::history()) n += line.text.find("no still viewer") != std::string::npos;
    return n;
  };
  talk->stills().setEventImage("event01*");
  talk->stills().setEventImage("event01*");
  EXPECT_EQ(viewerFaults(), 1);
  EXPECT_FALSE(main->activeSelf());
  talk->stills().setEventImage("");
  talk->endTalk();
  seconds(1.2);
  EXPECT_EQ(viewerFaults(), 1);
}

}  // namespace
}  // namespace game::stage_testing
