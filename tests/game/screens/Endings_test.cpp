// The ending templates in the game scene: what each reveals after its
// delays, the end roll's steps on its timeline, and the way to the title.
#include "engine/resources/Instantiate.h"
#include "game/app/AppManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace game::screens_testing {
namespace {

class Endings : public ScreensTest {
 protected:
  // The game scene of an ending stage, with the ending's template added to
  // its middle layer.
  engine::GameObject& play(const std::string& templatePath) {
    reachTitle();
    AppManager::instance()->appgamemode = enumGameMode::MainStory;
    AppManager::instance()->iPlayingChap = 6;
    AppManager::instance()->iPlayingStg = 5;
    SceneLoadManager::Instance()->LoadScene("Game", 0.8f);
    EXPECT_TRUE(reach("Game"));
    frames(1);
    game = engine().findObjectOfType<SM_Game>();
    // Only the ending is looked at: the stage's own opening talk, due 4.5 s
    // in, would put its window over the ending's return button.
    game->TalkManager->bNoTalk = true;
    // The ending stage's talks are over: the ray block is down.
    game->goRayBloack->setActive(false);
    engine::GameObject* ending =
        engine::instantiate(engine(), templatePath, game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
    EXPECT_NE(ending, nullptr);
    frames(1);
    return *ending;
  }
  // Leaves through the ending's return button and waits for the title.
  void backToTitle(engine::GameObject& ending) {
    engine::GameObject* button = ending.findChild("GoToTitle");
    ASSERT_TRUE(button && button->activeInHierarchy());
    tap(*button);
    EXPECT_EQ(SceneLoadManager::Instance()->GetNextSceneName(), "Title");
    EXPECT_TRUE(reach("Title"));
  }
  SM_Game* game = nullptr;
};

TEST_F(Endings, TheTrueEndingShowsItsLogoAfterTwoSecondsAndLeadsToTheTitle) {
  engine::GameObject& ending = play("ending/trueEnd");
  seconds(1.9);
  EXPECT_FALSE(ending.findChild("logo")->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(ending.findChild("logo")->activeSelf());
  backToTitle(ending);
}

TEST_F(Endings, TheSecondNormalEndingShowsItsMessageAndLogoAfterTwoSeconds) {
  engine::GameObject& ending = play("ending/normalEnd2");
  seconds(1.9);
  EXPECT_FALSE(ending.findChild("bg_message")->activeSelf());
  EXPECT_FALSE(ending.findChild("logo")->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(ending.findChild("bg_message")->activeSelf());
  EXPECT_TRUE(ending.findChild("logo")->activeSelf());
  backToTitle(ending);
}

TEST_F(Endings, TheFirstNormalEndingShowsItsMessageAtOnceAndLeadsToTheTitle) {
  engine::GameObject& ending = play("ending/normalEnd1");
  EXPECT_TRUE(ending.findChild("bg_message")->activeSelf());
  seconds(1);  // the game scene's opening cover is gone
  backToTitle(ending);
}

TEST_F(Endings, TheEndRollTurnsTheFlowerCoversOnTheLastPictureAndOffersTheTitle) {
  engine::GameObject& roll = play("endroll/endroll");
  game->goRayBloack->setActive(true);
  auto shown = [&](const char* path) { return roll.find(path)->activeSelf(); };
  seconds(6.4);  // fade1 at 6 s, then 0.5 s
  EXPECT_TRUE(shown("Flower/flower1"));
  seconds(0.2);
  EXPECT_FALSE(shown("Flower/flower1"));
  EXPECT_TRUE(shown("Flower/flower2"));
  seconds(6);  // fade2 at 12 s
  EXPECT_TRUE(shown("Flower/flower3"));
  seconds(6);  // flowerToImage at 18 s: the fruit, the last flower fading out
  EXPECT_TRUE(shown("Flower/zakuro6"));
  EXPECT_TRUE(shown("Flower/flower3"));
  seconds(0.6);
  EXPECT_FALSE(shown("Flower/flower3"));
  seconds(14.7);  // LastFadeout at 26 s: 1 s, then 7 s to cover (34 s)
  EXPECT_FALSE(shown("LastImage"));
  seconds(0.4);
  EXPECT_TRUE(shown("LastImage"));
  EXPECT_FALSE(shown("GoToTitle"));
  seconds(8.9);  // lastSet at 43 s
  EXPECT_TRUE(shown("GoToTitle"));
  EXPECT_FALSE(game->goRayBloack->activeSelf());
  backToTitle(roll);
}

}  // namespace
}  // namespace game::screens_testing
