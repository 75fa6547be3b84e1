#pragma once
// The game-over pop-up ("Effect/gameOverPopUp" for the main story,
// "Effect/gameOverPopUp_mizugi" for the side story). Its animation time
// line calls goFade (the screen goes black, the blood gives way to the dark
// background, the game-over picture and music come), dropNife (the knife
// falls) and showConinue (3 s later the way out is offered). In the main
// story the way out is a continue after a rewarded advert, watched to the
// end: the gauge is emptied of damage and the talk of the question starts
// again with the music of the moment of loss. Otherwise, and in the side
// story, the title button leads back to the title.
//
// Children used by name: "bloodEffect", "bg", "gameOverImg", "nife",
// "coninue" (the continue offer), "coninue/closeBtn", "titileBtn".
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ads/MovieAdsStatus.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class EffectManager;

class gameOverManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "gameOverManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr std::string_view kMainStoryTemplate = "Effect/gameOverPopUp";
  static constexpr std::string_view kSideStoryTemplate = "Effect/gameOverPopUp_mizugi";
  static constexpr std::string_view kGameOverBGM = "bgm_gameover";
  static constexpr float kFadeSeconds = 2.0f;
  static constexpr double kOfferWait = 3.0;
  static constexpr float kTitleFade = 0.8f;

  // The scene's effect manager (found on "SceneManager" at start).
  engine::Ref<EffectManager> GC_EffectManager;
  // The button that closes the continue offer, or the title button of the
  // side story; set when the way out is offered.
  engine::Ref<engine::GameObject> goCloseBtn;

  void goFade();
  void dropNife();
  void showConinue();
  // The continue button: a rewarded advert; continues when it was watched.
  void showMovie();
  void returnTalk();
  // The close button: declines the continue offer.
  void DestroyObj();
  void goTitle();
  // The completion action of the continue advert.
  void OnMovieResult(MovieAdsStatus status);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  void offerWayOut();
  void fadeCovered();
  void fadeFinished();
  engine::GameObject* sceneManager() const;
  // The scene's effect manager, looked up on first use.
  EffectManager* effects();
};

}  // namespace game
