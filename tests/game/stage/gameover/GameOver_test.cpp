// The game-over pop-up on the fixture game scene, with the shipped pop-up
// templates and advert card: the animation's steps, the continue after a
// watched advert (music of the moment of loss, the question's talk again),
// an advert closed early, declining, the title button and the side story.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/ads/HouseAdCard.h"
#include "game/ads/HouseAdKit.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/stage/gameover/gameOverManager.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using stage_testing::StageTest;

// The stage fixture pack with the shipped effect and common templates
// beside its own, and silent sounds of the game-over screen.
fs::path makeGameOverPack() {
  const fs::path root = fs::temp_directory_path() / ("ashwood-gameover-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path fixture = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
  const fs::path shipped = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  for (const fs::directory_entry& entry : fs::directory_iterator(fixture)) {
    const std::string name = entry.path().filename().string();
    if (name == "Effect" || name == "Common") continue;
    // Copied, not linked: the resource store refuses links out of the pack.
    fs::copy(entry.path(), root / name, fs::copy_options::recursive);
  }
  for (const char* folder : {"Effect", "Common"}) {
    fs::create_directories(root / folder);
    for (const fs::path& source : {fixture / folder, shipped / folder}) {
      for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = root / folder / entry.path().filename();
        if (!fs::exists(target)) fs::copy(entry.path(), target, fs::copy_options::recursive);
      }
    }
  }
  for (const char* se : {"busya", "knife", "cancel"}) {
    engine::testing::writeSilentWav(root / "SE" / (std::string(se) + ".wav"), 4000);
  }
  for (const char* bgm : {"bgm_gameover", "bgm_stage"}) {
    engine::testing::writeSilentWav(root / "BGM" / (std::string(bgm) + ".wav"), 80000);
  }
  return root;
}

struct GameOverPack {
  fs::path root = makeGameOverPack();
  ~GameOverPack() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

const fs::path& gameOverPack() {
  static const GameOverPack pack;
  return pack.root;
}

class GameOverTest : public StageTest {
 protected:
  GameOverTest() {
    AdManager::ResetInstance();
    engine().resources().setRoot(gameOverPack());
    for (const char* name : {"AudioManager", "SceneLoadManager", "AdManager"}) {
      engine::GameObject* object = engine().createObject(name);
      engine().dontDestroyOnLoad(*object);
    }
    audio = engine().find("AudioManager")->addComponent<AudioManager>();
    engine().find("SceneLoadManager")->addComponent<SceneLoadManager>();
    ads = engine().find("AdManager")->addComponent<AdManager>();
    frames(1);
  }
  ~GameOverTest() override { AdManager::ResetInstance(); }

  // The game scene at its first talk, the stage music playing, then the
  // state the talk engine leaves when the damage gauge is full: the
  // question's tag, the music of the moment, the black overlay.
  void loseTheGame() {
    startGame();
    audio->_PlayBGM("bgm_stage", "no", 0, 1);
    for (const char* name : {"EXP", "EXPhide"}) {
      engine::GameObject* gauge = engine().createObject(name, game->GetPanel(InstPosPanel::Panel_GameUIlTop));
      engine::Image* image = gauge->addComponent<engine::Image>();
      image->setFillAmount(1);
      (std::string(name) == "EXP" ? game->goEXP : game->goEXPhide) = image;
    }
    talk->strRetrunTag = "s1";
    talk->bGameOver = true;
    talk->strAudioTmp = audio->PlayBGMName();
    talk->questions().gameOverBalck =
        engine::instantiate(engine(), "Effect/GameOverBlack", game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
    talk->ctrAdvTalk("tagA", -1);
    frames(1);
  }
  // The pop-up of the story mode, made where the stage scripts make it.
  engine::GameObject* makePopUp(bool sideStory = false) {
    const InstPosPanel panel = sideStory ? InstPosPanel::Panel_GameUIlMiddle : InstPosPanel::Panel_GameUIlBottom;
    engine::GameObject* made = engine::instantiate(
        engine(), sideStory ? gameOverManager::kSideStoryTemplate : gameOverManager::kMainStoryTemplate,
        game->GetPanel(panel));
    EXPECT_NE(made, nullptr);
    popUp = made ? made->getComponent<gameOverManager>() : nullptr;
    EXPECT_NE(popUp, nullptr);
    return made;
  }
  // Steps through the animation until the way out is offered.
  void untilOffered() { seconds(4.2 + gameOverManager::kOfferWait + 0.2); }
  bool shown(const std::string& path) {
    engine::GameObject* object = popUp ? popUp->gameObject().find(path) : nullptr;
    return object && object->activeSelf();
  }
  void click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    object->getComponent<engine::Button>()->click();
    frames(1);
  }
  bool playing(const std::string& name) { return audio->isPlaySound(name); }

  AudioManager* audio = nullptr;
  AdManager* ads = nullptr;
  gameOverManager* popUp = nullptr;
};

TEST_F(GameOverTest, ThePopUpsAndTheAdvertCardBuildWithoutAFault) {
  loseTheGame();
  engine::Log::clearHistory();
  engine::GameObject* panel = game->GetPanel(InstPosPanel::Panel_GameUIlBottom);
  for (std::string_view path : {gameOverManager::kMainStoryTemplate, gameOverManager::kSideStoryTemplate,
                                HouseAdKit::kCardTemplate}) {
    EXPECT_NE(engine::instantiate(engine(), path, panel), nullptr) << path;
  }
  frames(1);
  for (const engine::LogLine& line : engine::Log::history()) {
    const bool content = line.channel == "templates" || line.channel == "resources";
    EXPECT_FALSE(content && line.level == engine::LogLevel::Error) << line.channel << ": " << line.text;
  }
}

TEST_F(GameOverTest, TheAnimationFadesToTheGameOverPictureAndMusicAndOffersTheContinue) {
  loseTheGame();
  makePopUp();
  frames(2);
  EXPECT_TRUE(playing("busya"));
  EXPECT_EQ(popUp->GC_EffectManager.get(), engine().find("SceneManager")->getComponent<EffectManager>());
  EXPECT_TRUE(shown("bloodEffect"));
  EXPECT_FALSE(shown("bg"));
  // The time line started with the pop-up: black at 2 s, the knife at 2.4 s,
  // the picture at 4 s, the offer 3 s after showConinue at 4.2 s.
  seconds(2.0);
  EXPECT_FALSE(shown("bloodEffect"));
  EXPECT_TRUE(shown("bg"));
  EXPECT_FALSE(shown("nife"));
  seconds(0.4);
  EXPECT_TRUE(shown("nife"));
  EXPECT_TRUE(playing("knife"));
  EXPECT_FALSE(shown("gameOverImg"));
  EXPECT_TRUE(playing("bgm_stage"));
  seconds(1.6);
  EXPECT_TRUE(shown("gameOverImg"));
  EXPECT_TRUE(playing("bgm_gameover"));
  EXPECT_FALSE(playing("bgm_stage"));
  seconds(gameOverManager::kOfferWait);
  EXPECT_FALSE(shown("coninue"));
  seconds(0.3);
  EXPECT_TRUE(shown("coninue"));
  ASSERT_TRUE(popUp->goCloseBtn);
  EXPECT_EQ(popUp->goCloseBtn->name(), "closeBtn");
  EXPECT_TRUE(popUp->goCloseBtn->activeSelf());
  EXPECT_EQ(popUp->goCloseBtn->parent(), game->GetPanel(InstPosPanel::Panel_GameUIlBottom));
  EXPECT_TRUE(shown("gameOverImg/titileBtn"));
}

TEST_F(GameOverTest, AFadeReachedBeforeThePopUpsFirstFrameStillFindsTheSceneFade) {
  loseTheGame();
  makePopUp(true);
  engine::Log::clearHistory();
  popUp->goFade();  // before start() has run
  EXPECT_FALSE(engine::Log::contains("goFade needs"));
  seconds(2.1);
  EXPECT_TRUE(shown("bg"));
}

// The advert watched to the end: the pop-up, its close button and the
// overlay go, the gauge is emptied of damage, the stage music of the moment
// of loss plays again and the question's talk starts. A second loss runs
// the same way.
TEST_F(GameOverTest, AWatchedAdvertContinuesAtTheQuestionWithTheMusicOfTheMomentOfLoss) {
  loseTheGame();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("loss " + std::to_string(round));
    engine::Ref<engine::GameObject> made(makePopUp());
    untilOffered();
    engine::Ref<engine::GameObject> close = popUp->goCloseBtn;
    ASSERT_TRUE(close);
    ASSERT_TRUE(playing("bgm_gameover"));
    click(popUp->gameObject().find("coninue/continueBtn"));
    HouseAdCard* card = ads->houseKit()->showingCard();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(engine().find("/Canvas/Panel_GameUIlBottom/gameOverPopUp(Clone)"), nullptr);
    seconds(HouseAdKit::kRewardedSeconds + 0.2);
    EXPECT_EQ(ads->houseKit()->showingCard(), nullptr);
    EXPECT_EQ(engine().find("/Canvas/Panel_GameUIlBottom/gameOverPopUp(Clone)"), nullptr);
    EXPECT_FALSE(made);
    EXPECT_FALSE(close);
    EXPECT_FALSE(talk->questions().gameOverBalck);
    EXPECT_FALSE(talk->bGameOver);
    EXPECT_EQ(game->goEXP->fillAmount(), 0);
    EXPECT_EQ(game->goEXPhide->fillAmount(), 0);
    EXPECT_TRUE(playing("bgm_stage"));
    EXPECT_FALSE(playing("bgm_gameover"));
    EXPECT_TRUE(talk->talking());
    EXPECT_EQ(talk->currentRow(), talk->tables().AdvCommandList.find("s1"));
    finishTyping();
    EXPECT_EQ(shownText(), TalkManager::LineOf("Hello there"));

    // Lost again.
    game->goEXP->setFillAmount(1);
    talk->bGameOver = true;
    talk->strAudioTmp = audio->PlayBGMName();
    talk->questions().gameOverBalck =
        engine::instantiate(engine(), "Effect/GameOverBlack", game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
    seconds(HouseAdKit::kLoadSeconds);
  }
}

TEST_F(GameOverTest, AnAdvertClosedEarlyLeavesTheOfferAndTheGameOver) {
  loseTheGame();
  makePopUp();
  untilOffered();
  click(popUp->gameObject().find("coninue/continueBtn"));
  HouseAdCard* card = ads->houseKit()->showingCard();
  ASSERT_NE(card, nullptr);
  click(card->gameObject().find("closeBtn"));
  seconds(HouseAdKit::kRewardedSeconds);
  ASSERT_NE(engine().find("/Canvas/Panel_GameUIlBottom/gameOverPopUp(Clone)"), nullptr);
  EXPECT_TRUE(shown("coninue"));
  EXPECT_TRUE(popUp->goCloseBtn);
  EXPECT_TRUE(talk->bGameOver);
  EXPECT_TRUE(talk->questions().gameOverBalck);
  EXPECT_EQ(game->goEXP->fillAmount(), 1);
  EXPECT_TRUE(playing("bgm_gameover"));
  EXPECT_TRUE(engine::Log::contains("--- _result ::: Started"));
  EXPECT_FALSE(engine::Log::contains("--- _result ::: Finished"));

  // The player may try again: the reloaded advert, watched, continues.
  click(popUp->gameObject().find("coninue/continueBtn"));
  ASSERT_TRUE(ads->houseKit()->completeShowing());
  frames(1);
  EXPECT_FALSE(talk->bGameOver);
  EXPECT_TRUE(engine::Log::contains("--- _result ::: Finished"));
}

TEST_F(GameOverTest, WithoutALoadedAdvertTheContinueDoesNothing) {
  ads->houseKit()->failNextLoads(HouseAdKit::Kind::Rewarded, 100);
  loseTheGame();
  makePopUp();
  untilOffered();
  click(popUp->gameObject().find("coninue/continueBtn"));
  frames(2);
  EXPECT_EQ(ads->houseKit()->showingCard(), nullptr);
  EXPECT_TRUE(talk->bGameOver);
  EXPECT_TRUE(shown("coninue"));
}

TEST_F(GameOverTest, DecliningLeavesOnlyTheTitleButtonWhichLoadsTheTitle) {
  loseTheGame();
  makePopUp();
  untilOffered();
  audio->_Stop("cancel");
  click(popUp->goCloseBtn.get());
  EXPECT_TRUE(playing("cancel"));
  EXPECT_FALSE(popUp->goCloseBtn);
  EXPECT_FALSE(shown("coninue"));
  ASSERT_TRUE(shown("gameOverImg/titileBtn"));
  click(popUp->gameObject().find("gameOverImg/titileBtn"));
  SceneLoadManager* loader = SceneLoadManager::Instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->GetNextSceneName(), "Title");
  EXPECT_FLOAT_EQ(loader->LoadSceneWaitTime, gameOverManager::kTitleFade);
}

TEST_F(GameOverTest, TheSideStoryPopUpOffersOnlyTheTitle) {
  appManager->appgamemode = enumGameMode::SideStory;
  loseTheGame();
  engine::GameObject* made = makePopUp(true);
  EXPECT_EQ(made->parent(), game->GetPanel(InstPosPanel::Panel_GameUIlMiddle));
  EXPECT_EQ(made->find("coninue"), nullptr);
  EXPECT_FALSE(shown("titileBtn"));
  untilOffered();
  ASSERT_TRUE(popUp->goCloseBtn);
  engine::GameObject* title = popUp->goCloseBtn.get();
  EXPECT_EQ(title->name(), "titileBtn");
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(title->parent(), game->GetPanel(InstPosPanel::Panel_GameUIlBottom));
  EXPECT_TRUE(shown("gameOverImg"));
  click(title);
  EXPECT_EQ(SceneLoadManager::Instance()->GetNextSceneName(), "Title");
  EXPECT_EQ(ads->houseKit()->showingCard(), nullptr);
}

}  // namespace
}  // namespace game
