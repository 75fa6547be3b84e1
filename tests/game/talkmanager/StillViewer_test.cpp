// The still viewer's own operations on the fixture game scene: its picture
// slots, the picture loaders by kind of name, showing its main object, and
// changing the still in place.
#include <string>

#include "engine/ui/Image.h"
#include "game/talk/EventImageManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {
namespace {

// The fixture starts a game scene and keeps a plain pointer to its still viewer, which the tests
// call directly instead of sending cues through the talk engine. Results are read back from the
// viewer's own slots: the picture path of an image and the active state of its object. A missing
// viewer fails the assertion in SetUp, and the test body is then not run.
class StillViewer : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    startGame(5.0);
    viewer = game->GC_EventManager.get();
    ASSERT_NE(viewer, nullptr);
  }
  EventImageManager* viewer = nullptr;
};

TEST_F(StillViewer, TakesItsPicturesAndTheSceneControllerFromTheScene) {
  ASSERT_NE(viewer->img1Bass.get(), nullptr);
  EXPECT_EQ(viewer->img2->gameObject().name(), "Img2");
  EXPECT_EQ(viewer->img3->gameObject().name(), "Img3");
  EXPECT_EQ(viewer->imgItem->gameObject().name(), "ImgItem");
  EXPECT_EQ(viewer->GC_GameManager.get(), &game->gameObject());
}

TEST_F(StillViewer, LoadsPicturesOnlyForNamesOfTheirKind) {
  engine::Log::setQuiet(true);
  EXPECT_EQ(viewer->LoadEventImage("bg04"), nullptr);
  EXPECT_EQ(viewer->LoadItemImage("event01"), nullptr);
  auto still = viewer->LoadEventImage("event01");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->path, "Event/event01");
  EXPECT_EQ(viewer->LoadItemImage("item01")->path, "item/item01");
}

TEST_F(StillViewer, ChangeStillMovesTheSecondLayerUpAndLoadsTheNewPicture) {
  viewer->OpenStill({"event01", "event02"});
  viewer->ChangeStill("event03", false);
  // Img2 showed event02 when the change began, so its picture has to be handed to Img3 before
  // event03 overwrites it. In the other order both layers would show event03.
  EXPECT_EQ(viewer->img3->spritePath, "Event/event02");
  EXPECT_TRUE(viewer->img3->gameObject().activeSelf());
  EXPECT_EQ(viewer->img2->spritePath, "Event/event03");
  viewer->StillMainObjActive(false);
  EXPECT_FALSE(viewer->goEventMain->activeSelf());
  viewer->StillMainObjActive(true);
  EXPECT_TRUE(viewer->goEventMain->activeSelf());
}

}  // namespace
}  // namespace game::stage_testing
