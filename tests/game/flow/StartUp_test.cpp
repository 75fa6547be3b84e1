// The start-up scene: the long-lived objects, the application settings,
// and the step on to the title after 0.1 + 0.7 s.
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/app/InitScene.h"
#include "game/app/SceneMainManager.h"
#include "game/app/SceneName.h"
#include "engine/platform/Platform.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

using StartUp = FlowTest;

TEST_F(StartUp, ReachesTheTitleAfterBothWaitsAndNotBefore) {
  startUp();
  const double loadedAt = engine().clock().time();
  ASSERT_TRUE(stepUntil([&] { return active() != "Init"; }, 3));
  EXPECT_EQ(active(), "Title");
  const double elapsed = engine().clock().time() - loadedAt;
  // 0.1 + 0.7 s of waits from the scene's first frame, then one frame for
  // the flag to be seen: the title is there within a few frames of 0.8 s.
  EXPECT_GE(elapsed, InitScene::kFirstWait + InitScene::kSecondWait - kTimeTolerance);
  EXPECT_LE(elapsed, InitScene::kFirstWait + InitScene::kSecondWait + 3 * kFrame + kTimeTolerance);
  // Directly, without a fade: nothing was ever covered.
  EXPECT_EQ(range(), 0);
}

TEST_F(StartUp, StillOnTheStartUpSceneJustBeforeTheWaitsEnd) {
  startUp();
  seconds(InitScene::kFirstWait + InitScene::kSecondWait - kFrame);
  EXPECT_EQ(active(), "Init");
}

TEST_F(StartUp, LongLivedObjectsSurviveIntoTheTitle) {
  reachTitle();
  ASSERT_NE(AppManager::instance(), nullptr);
  ASSERT_NE(AudioManager::instance(), nullptr);
  ASSERT_NE(PPManager::instance(), nullptr);
  ASSERT_NE(SceneLoadManager::Instance(), nullptr);
  ASSERT_NE(MainEventSystem::Instance(), nullptr);
  for (auto* object : {&AppManager::instance()->gameObject(), &AudioManager::instance()->gameObject(),
                       &loader().gameObject(), &PPManager::instance()->gameObject()}) {
    EXPECT_TRUE(object->scene()->persistent()) << object->path();
  }
  EXPECT_EQ(engine().find("/AppManager")->tag(), "AppManager");
  // The cover draws above every scene.
  EXPECT_EQ(engine().rootsInDrawOrder().back()->name(), "SceneLoadManager");
  // The start-up scene's own controller is gone with it.
  EXPECT_EQ(engine().findObjectOfType<InitScene>(), nullptr);
}

TEST_F(StartUp, AppManagerSetsTheModeAndRegistersTheCommonSounds) {
  startUp();
  frames(1);
  AppManager& app = *AppManager::instance();
  EXPECT_EQ(app.AppGameMode(), enumGameMode::MainStory);
  EXPECT_EQ(app.iPlayingChap, 1);
  EXPECT_EQ(app.iPlayingStg, 0);
  ASSERT_EQ(audio().C_SoundClass.size(), AudioName::All.size());
  for (size_t i = 0; i < AudioName::All.size(); ++i) {
    const SoundClass& sound = *audio().C_SoundClass[i];
    EXPECT_EQ(sound.GetName(), AudioName::All[i]);
    EXPECT_EQ(sound.enSoundType, enumSoundType::SE);
    EXPECT_TRUE(sound.CommonSound);
    EXPECT_EQ(sound.DefaultVolume, 1.0f);
  }
  // Registering again keeps the first registrations.
  app.InitAppData();
  EXPECT_EQ(audio().C_SoundClass.size(), AudioName::All.size());
  // The common sounds survive the clearing of a scene's sounds.
  audio()._SetData_SE("door");
  audio()._ALLSoundDestroy(false);
  EXPECT_EQ(audio().C_SoundClass.size(), AudioName::All.size());
}

TEST_F(StartUp, AsksForTheFrameRateAndTheDesktopWindow) {
  startUp();
  engine::Platform& platform = engine().platform();
  EXPECT_EQ(platform.targetFrameRate(), 60);
  EXPECT_EQ(platform.vSyncCount(), 1);
  auto window = platform.takeWindowRequest();
  ASSERT_TRUE(window.has_value());
  EXPECT_EQ(window->width, 908);
  EXPECT_EQ(window->height, 512);
  EXPECT_FALSE(window->fullscreen);

  auto* manual = engine().createObject("Quality")->addComponent<QualityManager>();
  platform.takeWindowRequest();
  manual->AutoDisplaySetting = false;
  manual->DisplaySetting();
  EXPECT_FALSE(platform.pendingWindowRequest().has_value());
}

TEST_F(StartUp, LoadingTheStartUpSceneAgainDuplicatesNoLongLivedObject) {
  reachTitle();
  AppManager* app = AppManager::instance();
  AudioManager* sound = AudioManager::instance();
  SceneLoadManager* sceneLoader = SceneLoadManager::Instance();
  engine().loadScene("Init");
  frames(2);
  EXPECT_EQ(AppManager::instance(), app);
  EXPECT_EQ(AudioManager::instance(), sound);
  EXPECT_EQ(SceneLoadManager::Instance(), sceneLoader);
  for (const char* root : {"AppManager", "AudioManager", "PPManager", "SceneLoadManager", "MainEventSystem"}) {
    int copies = 0;
    for (engine::GameObject* o : engine().rootsInDrawOrder()) copies += o->name() == root;
    EXPECT_EQ(copies, 1) << root;
  }
  // The common sounds, and the title's music, which survives the change.
  EXPECT_EQ(audio().C_SoundClass.size(), AudioName::All.size() + 1);
  EXPECT_TRUE(stepUntil([&] { return active() == "Title"; }, 2));
}

TEST_F(StartUp, TheTitleHoldsItsLayersAndShowsTheVersion) {
  reachTitle();
  frames(1);
  auto* controller = engine().find("/SceneManager")->getComponent<SceneMainManager>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetPanel(InstPosPanel::Panel_GameUIlMiddle), engine().find("/Canvas/Panel_GameUIlMiddle"));
  EXPECT_EQ(controller->GetPanel(InstPosPanel::Popup), engine().find("/Canvas/Popup"));
  EXPECT_EQ(controller->GetPanel(InstPosPanel::Panel_GameUIlBottom), engine().find("/Canvas/Panel_GameUIlBottom"));
  EXPECT_EQ(controller->GetPanel(InstPosPanel::Panel_GameUIlTop), engine().find("/Canvas/Panel_GameUIlTop"));
  auto* version = engine().find("/Canvas/Panel_GameUIlTop/Version")->getComponent<engine::Label>();
  EXPECT_EQ(version->text(), std::string("Version ") + ASHWOOD_VERSION);
}

}  // namespace
}  // namespace game::flow_testing
