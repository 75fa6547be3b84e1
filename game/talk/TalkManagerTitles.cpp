// The two title cards of a stage start: the chapter card on the first stage
// of a chapter and the episode card that slides in on every stage.
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/core/Log.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/audio/AudioManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

// The stages in play order; the n-th has the picture stagetitle_episode<n>.
constexpr std::array<std::string_view, 23> kEpisodeStages{"0-1", "0-2", "0-3", "1-1", "1-2", "1-3", "2-1", "2-2",
                                                          "2-3", "3-1", "3-2", "3-3", "4-1", "4-2", "4-3", "5-1",
                                                          "5-2", "5-3", "6-1", "6-2", "6-3", "6-4", "6-5"};
constexpr std::string_view kTitleSound = "subtitle";
constexpr double kTitleCardFade = 1.0;
constexpr double kChapterStageDelay = 0.3;
constexpr double kChapterHold = 2.5;
constexpr double kEpisodeSlide = 0.8;
constexpr double kEpisodeHold = 1.0;
// The two x targets have opposite signs, so the line and the picture leave on opposite sides.
constexpr float kEpisodeLineOut = 500.0f;
constexpr float kEpisodeImageOut = -660.0f;

// A card without the child, or a child without an Image, is passed over silently.
void setPicture(engine::GameObject& card, std::string_view child, std::string path) {
  engine::GameObject* object = card.find(child);
  engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (image) image->setSpritePath(std::move(path));
}

}  // namespace

// The number is the position in kEpisodeStages plus one, padded to two digits: "1-1" at index 3
// gives "stagetitle_episode04", "4-1" at index 12 gives "stagetitle_episode13". Inserting a stage
// therefore shifts the pictures of all later ones. A name not in the list gives "".
std::string TalkManager::chkEpisodeSprite(const std::string& stageName) {
  for (size_t i = 0; i < kEpisodeStages.size(); ++i) {
    if (kEpisodeStages[i] != stageName) continue;
    const int number = static_cast<int>(i) + 1;
    return std::string("stagetitle_episode") + (number < 10 ? "0" : "") + std::to_string(number);
  }
  return "";
}

std::string TalkManager::chkEpisodeSprite() { return chkEpisodeSprite(GlobalData::sPlayingCsvName); }

namespace {
// Side stories have no title cards.
bool showsTitleCards() {
  // Without an AppManager the mode cannot be read, and no card is shown.
  AppManager* app = AppManager::instance();
  return app && (app->appgamemode == enumGameMode::MainStory || app->appgamemode == enumGameMode::ShortStory);
}
}  // namespace

// Plays the chapter card as a chain of callbacks: the base fades in, then the stage name; after
// the hold both fade out together and the card is destroyed.
void TalkManager::startTitle() {
  if (!showsTitleCards()) return;
  if (AudioManager* audio = AudioManager::instance()) {
    audio->_SetData_SE(std::string(kTitleSound));
    audio->_Play(std::string(kTitleSound));
  }
  engine::GameObject* card = uGUITools::AddChildOriginal(engine(), middlePanel(), kChapterTitleCard);
  if (!card) return;
  AppManager* app = AppManager::instance();
  setPicture(*card, "Stage", "StageTitle/stagetitle_" + std::to_string(app ? app->iPlayingChap : 0));
  engine::GameObject* base = card->find("base");
  engine::GameObject* stageName = card->find("Stage");
  // Both children are required before any tween starts, since the chain begins on the base and the
  // card's removal hangs on the fade of "Stage". An incomplete card is destroyed at once so that
  // it does not stay on screen.
  if (!base || !stageName) {
    engine::Log::error("talk", std::string(kChapterTitleCard) + " ::: needs the children \"base\" and \"Stage\"");
    card->destroy();
    return;
  }
  // The callbacks run much later, when the card may already be gone, so they hold Refs and test
  // each one before use instead of keeping raw pointers.
  engine::Ref<engine::GameObject> cardRef(card), baseRef(base), stageRef(stageName);
  engine::TweenManager& tweens = engine().tweens();
  tweens.alpha(*base, 1, kTitleCardFade)->setEase(engine::Ease::InSine).onComplete([this, cardRef, baseRef, stageRef] {
    engine::TweenManager& t = engine().tweens();
    if (engine::GameObject* s = stageRef.get()) {
      t.alpha(*s, 1, kTitleCardFade)->setDelay(kChapterStageDelay).setEase(engine::Ease::InSine);
    }
    // The hold starts together with the name's delayed fade in, not after it.
    Wait(kChapterHold, [this, cardRef, baseRef, stageRef] {
      engine::TweenManager& later = engine().tweens();
      if (engine::GameObject* b = baseRef.get()) later.alpha(*b, 0, kTitleCardFade)->setEase(engine::Ease::InSine);
      if (engine::GameObject* s = stageRef.get()) {
        // Base and name fade out over the same time, so destroying the card at the end of this
        // fade cuts neither short.
        later.alpha(*s, 0, kTitleCardFade)->setEase(engine::Ease::InSine).onComplete([cardRef] {
          if (engine::GameObject* c = cardRef.get()) c->destroy();
        });
      }
    });
  });
}

// Slides the line and the picture to x 0, holds them, then slides them out. The two run side by
// side with equal times, 0.8 + 1.0 + 0.8 = 2.6 in all.
void TalkManager::startEpisode() {
  if (!showsTitleCards()) return;
  engine::GameObject* card = uGUITools::AddChildOriginal(engine(), middlePanel(), kEpisodeTitleCard);
  if (!card) return;
  engine::GameObject* line = card->find("Line");
  engine::GameObject* img = card->find("img");
  if (!line || !img) {
    engine::Log::error("talk", std::string(kEpisodeTitleCard) + " ::: needs the children \"Line\" and \"img\"");
    card->destroy();
    return;
  }
  // A stage outside the play order has no episode picture: only the rule
  // passes.
  const std::string episode = chkEpisodeSprite();
  if (episode.empty()) {
    // The hidden picture still gets its tweens below, because the end of its slide out is what
    // destroys the card.
    img->setActive(false);
  } else {
    setPicture(*card, "img", "StageTitle/" + episode);
  }
  engine::TweenManager& tweens = engine().tweens();
  engine::Ref<engine::GameObject> cardRef(card), lineRef(line), imgRef(img);
  // The third argument names an object to destroy after the slide. The line passes null and the
  // picture passes the card, so the card is removed by one of them only.
  auto slideOut = [this](engine::Ref<engine::GameObject> object, float x, engine::Ref<engine::GameObject> destroyed) {
    Wait(kEpisodeHold, [this, object, x, destroyed] {
      engine::GameObject* o = object.get();
      if (!o) return;
      // Only x is animated: y is read again when the slide out starts and kept.
      engine::Ref<engine::Tween> out = engine().tweens().anchoredPosition(*o, {x, o->anchoredPosition().y}, kEpisodeSlide);
      if (destroyed) {
        out->onComplete([destroyed] {
          if (engine::GameObject* c = destroyed.get()) c->destroy();
        });
      }
    });
  };
  tweens.anchoredPosition(*line, {0, line->anchoredPosition().y}, kEpisodeSlide)
      ->setEase(engine::Ease::InSine)
      .onComplete([slideOut, lineRef] { slideOut(lineRef, kEpisodeLineOut, nullptr); });
  tweens.anchoredPosition(*img, {0, img->anchoredPosition().y}, kEpisodeSlide)
      ->setEase(engine::Ease::InSine)
      .onComplete([slideOut, imgRef, cardRef] { slideOut(imgRef, kEpisodeImageOut, cardRef); });
}

}  // namespace game
