// The spinner of the "Load" scene and the "Load" controller without a
// loader.
#include "engine/core/Log.h"
#include "game/app/LoadingIndicator.h"
#include "game/app/SM_Load.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

using SceneParts = FlowTest;

TEST_F(SceneParts, SpinnerTurnsClockwiseAtOneTurnASecond) {
  engine::GameObject* object = engine().createObject("Spinner");
  auto* spinner = object->addComponent<LoadingIndicator>();
  frames(1);  // starts turning: shown by default
  EXPECT_TRUE(spinner->IsAnimating());
  // Read after the frame that starts the turning, so whatever that frame itself turned stays out
  // of the difference.
  const float before = object->localRotation().z;
  seconds(0.25);
  // A quarter of a second at 360 degrees a second is 90 degrees, negative because clockwise lowers
  // z.
  EXPECT_NEAR(object->localRotation().z - before, -90.0f, 1e-3);

  spinner->StopAnimation();
  const float stopped = object->localRotation().z;
  seconds(0.5);
  EXPECT_EQ(object->localRotation().z, stopped);
  EXPECT_TRUE(object->activeSelf());

  // No goIndicator is set here, so hiding switches off the spinner's own object; StartAnimation
  // must show it again as well as turn it.
  spinner->Hide();
  EXPECT_FALSE(object->activeSelf());
  spinner->StartAnimation();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(spinner->IsAnimating());
}

TEST_F(SceneParts, SpinnerNotShownByDefaultHidesItsPicture) {
  engine::GameObject* holder = engine().createObject("Holder");
  engine::GameObject* picture = engine().createObject("Picture", holder);
  auto* spinner = holder->addComponent<LoadingIndicator>();
  // Both fields are set before the first frame because the component acts on them when it starts
  // there.
  spinner->_DefaultIsShow = false;
  spinner->goIndicator = picture;
  frames(1);
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_FALSE(spinner->IsAnimating());
}

TEST_F(SceneParts, LoadSceneWithoutALoaderSaysSoAndStays) {
  engine::Log::setQuiet(true);
  // Loaded straight through the engine without running the start-up scene first, so no
  // SceneLoadManager exists when the controller starts.
  engine().loadScene("Load");
  frames(3);
  EXPECT_EQ(active(), "Load");
  EXPECT_TRUE(engine::Log::contains("SM_Load: no SceneLoadManager"));
  // The spinner of the scene turns meanwhile.
  auto* spinner = engine().find("/Canvas/Spinner")->getComponent<LoadingIndicator>();
  EXPECT_TRUE(spinner->IsAnimating());
}

}  // namespace
}  // namespace game::flow_testing
