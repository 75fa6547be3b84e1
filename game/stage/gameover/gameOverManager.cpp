/*
 * Runs the game-over pop-up, from the steps its animation calls by name to the ways out. goFade
 * swaps the pictures through two fade callbacks, and showConinue waits before offerWayOut brings
 * up a button. A finished advert leads through OnMovieResult to returnTalk, which removes the
 * pop-up and restarts the talk. Callbacks that may run late hold a reference to the pop-up and do
 * nothing once it is gone.
 */
#include "game/stage/gameover/gameOverManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/app/AppManager.h"
#include "game/app/FadeMng.h"
#include "game/app/SceneLoadManager.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "stage";

// Sets the sound's data before each play, so callers need no preparation; without an AudioManager
// the game stays silent.
void playSE(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance()) {
    audio->_SetData_SE(name);
    audio->_Play(name);
  }
}

}  // namespace

bool gameOverManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<gameOverManager> table{
      {"goFade", &gameOverManager::goFade},         {"dropNife", &gameOverManager::dropNife},
      {"showConinue", &gameOverManager::showConinue}, {"showMovie", &gameOverManager::showMovie},
      {"returnTalk", &gameOverManager::returnTalk}, {"DestroyObj", &gameOverManager::DestroyObj},
      {"goTitle", &gameOverManager::goTitle},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

engine::GameObject* gameOverManager::sceneManager() const {
  engine::GameObject* scene = engine().find("SceneManager");
  if (!scene) engine::Log::error(kChannel, gameObject().path() + ": the game-over screen found no \"SceneManager\"");
  return scene;
}

// Keeps a reference set by the template and searches only while there is none. A failed search is
// not remembered, so the next call tries again.
EffectManager* gameOverManager::effects() {
  if (!GC_EffectManager) {
    if (engine::GameObject* scene = sceneManager()) GC_EffectManager = scene->getComponent<EffectManager>();
  }
  return GC_EffectManager.get();
}

void gameOverManager::start() {
  effects();
  if (AudioManager* audio = AudioManager::instance()) {
    // The music is only set up here; fadeFinished starts it.
    audio->_SetData_BGM(std::string(kGameOverBGM), 1, true, false);
  }
  playSE("busya");
}

// --- the animation's steps ---

void gameOverManager::goFade() {
  // The pop-up's animation may reach its fade before the pop-up's first
  // frame has run start(): the effect manager is looked up here too.
  EffectManager* effects = this->effects();
  FadeMng* fade = effects ? effects->fmAll.get() : nullptr;
  if (!fade) {
    // Without the scene's fade the pop-up still reaches its end state.
    engine::Log::error(kChannel, gameObject().path() + ": goFade needs the EffectManager's whole-screen fade fmAll");
    // Both halves run at once and in their usual order, so the pictures and the music end as they
    // would after a fade.
    fadeCovered();
    fadeFinished();
    return;
  }
  effects->InitFade();
  // The fade belongs to the scene and can outlast the pop-up, hence the check in both callbacks.
  engine::Ref<gameOverManager> self(this);
  fade->Fade_WrappingSwitchBtAction(
      kFadeSeconds, kFadeSeconds,
      [self] {
        if (gameOverManager* popUp = self.get()) popUp->fadeCovered();
      },
      [self] {
        if (gameOverManager* popUp = self.get()) popUp->fadeFinished();
      });
}

void gameOverManager::fadeCovered() {
  Object_Enable("bloodEffect", false);
  Object_Enable("bg", true);
}

void gameOverManager::fadeFinished() {
  if (AudioManager* audio = AudioManager::instance()) audio->_PlayBGM(std::string(kGameOverBGM), "no", 0, 1);
  Object_Enable("gameOverImg", true);
}

void gameOverManager::dropNife() {
  playSE("knife");
  Object_Enable("nife", true);
}

void gameOverManager::showConinue() {
  engine::Ref<gameOverManager> self(this);
  Wait(kOfferWait, [self] {
    if (gameOverManager* popUp = self.get()) popUp->offerWayOut();
  });
}

// Without an AppManager the main story's offer is shown. There the button is "coninue/closeBtn",
// and its parent "coninue" must be enabled for it to be seen; the side story shows "titileBtn"
// alone.
void gameOverManager::offerWayOut() {
  const AppManager* app = AppManager::instance();
  const bool sideStory = app && app->appgamemode == enumGameMode::SideStory;
  std::string_view closePath = "titileBtn";
  if (!sideStory) {
    Object_Enable("coninue", true);
    closePath = "coninue/closeBtn";
  }
  engine::GameObject* close = gameObject().find(closePath);
  if (!close) {
    engine::Log::error(kChannel, gameObject().path() + ": the game-over pop-up has no \"" + std::string(closePath) +
                                     "\"; no way out is offered");
    return;
  }
  // Kept before the button changes parent: afterwards a search below the pop-up no longer finds
  // it, and destroying the pop-up no longer takes it along. DestroyObj and returnTalk remove it
  // through this reference.
  goCloseBtn = close;
  close->setActive(true);
  // In front of the pop-up: the button moves to the bottom layer panel.
  engine::GameObject* scene = sceneManager();
  SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
  engine::GameObject* panel = game ? game->GetPanel(InstPosPanel::Panel_GameUIlBottom) : nullptr;
  if (!panel) {
    engine::Log::error(kChannel, gameObject().path() + ": no panel Panel_GameUIlBottom for the close button");
    // Without the panel the button stays inside the pop-up, already active.
    return;
  }
  close->setParent(panel, true);
}

// --- the ways out ---

void gameOverManager::DestroyObj() {
  playSE("cancel");
  if (engine::GameObject* close = goCloseBtn.get()) close->destroy();
  goCloseBtn.reset();
  Object_Enable("coninue", false);
}

void gameOverManager::goTitle() {
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) {
    loader->LoadScene("Title", kTitleFade);
  } else {
    engine::Log::error(kChannel, gameObject().path() + ": goTitle found no SceneLoadManager");
  }
}

void gameOverManager::showMovie() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::error(kChannel, gameObject().path() + ": showMovie found no AdManager; the continue does nothing");
    return;
  }
  engine::Ref<gameOverManager> self(this);
  // Set before the advert is shown, so that its result finds the callback in place.
  ads->MovieAdsCallBack = [self](MovieAdsStatus status) {
    if (gameOverManager* popUp = self.get()) popUp->OnMovieResult(status);
  };
  ads->ShowRewards();
}

void gameOverManager::OnMovieResult(MovieAdsStatus status) {
  engine::Log::debug(kChannel, "--- _result ::: " + std::string(MovieAdsStatusName(status)));
  // Any other result leaves the pop-up and its offer as they are.
  if (status != MovieAdsStatus::Finished) return;
  engine::GameObject* scene = sceneManager();
  if (SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr) {
    // Each gauge is optional and emptied on its own; a missing one does not stop the continue.
    if (engine::Image* gauge = game->goEXP.get()) gauge->setFillAmount(0);
    if (engine::Image* gauge = game->goEXPhide.get()) gauge->setFillAmount(0);
  }
  returnTalk();
}

// Clears away the game over and replays the talk at strRetrunTag. The pop-up and its button go
// even when there is no talk engine.
void gameOverManager::returnTalk() {
  engine::GameObject* scene = sceneManager();
  TalkManager* talk = scene ? scene->getComponent<TalkManager>() : nullptr;
  gameObject().destroy();
  if (engine::GameObject* close = goCloseBtn.get()) close->destroy();
  if (!talk) {
    engine::Log::error(kChannel, gameObject().path() + ": returnTalk found no TalkManager on \"SceneManager\"");
    return;
  }
  // The game-over state is undone before ctrAdvTalk starts the talk: the overlay goes, bGameOver
  // is cleared, the music kept in strAudioTmp returns and the lost round is rearmed.
  if (engine::GameObject* overlay = talk->questions().gameOverBalck.get()) overlay->destroy();
  talk->bGameOver = false;
  if (AudioManager* audio = AudioManager::instance()) audio->_PlayBGM(talk->strAudioTmp, "no", 0, 1);
  talk->questions().rearmLostRound();
  // The talk that follows is the question's, not the game-over talk: left
  // named "s99", its end would hand the stage script the game over again.
  talk->stTalkTagName.clear();
  talk->ctrAdvTalk(talk->strRetrunTag, -1);
}

}  // namespace game
