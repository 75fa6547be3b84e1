// The talk engine's stills and title cards (see TalkStills.h).
#include "game/talk/TalkStills.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalText.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkTable.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {


namespace {

// The pictures of a still as its cue joins them, for fault lines.
std::string pictureNames(const StillSpec& still) {
  std::string names;
  // The separator is added only once something is in the string, so pictures "a" and "b" give
  // "a-b" with no leading dash.
  for (const std::string& picture : still.pictures) names += (names.empty() ? "" : "-") + picture;
  return names;
}

}  // namespace

// Looked up on each use instead of being stored, so callers must handle null, both without a scene
// and when the scene has no viewer.
EventImageManager* TalkStills::stillViewer() const {
  TalkSceneHost* host = talk_.scene();
  return host ? host->TalkStillViewer() : nullptr;
}

void TalkStills::setFirstStill() {
  // An empty table has no row 0 to read. An empty cell in that row leaves the viewer alone,
  // whereas passing it to setEventImage would close the still.
  if (!talk_.scenario.script.containsRow(0)) return;
  const CsvGrid& script = talk_.scenario.script.grid();
  const std::string cue(script.text(0, TalkColumns::Index_EventImg));
  if (!cue.empty()) setEventImage(cue, script.where(0, TalkColumns::Index_EventImg));
}

void TalkStills::setEventImage(const std::string& cue, const std::string& where) {
  EventImageManager* viewer = stillViewer();
  if (viewer && viewer->bFadeOn) {
    // Only the clean-up of the running fade waits; the new cue below is handled at once. The
    // viewer is fetched again inside the callback because it may be gone by then.
    talk_.Wait(kStillFadeSettle, [this] {
      EventImageManager* v = stillViewer();
      if (!v) return;
      if (engine::GameObject* img2 = v->gameObject().find("EventMain/Bass/Img2")) {
        if (engine::Image* image = img2->getComponent<engine::Image>()) image->setColor(engine::Color::white());
      }
      v->bFadeOn = false;
    });
  }
  if (cue.empty()) {
    // HOOK(candle): on "bg07(Clone)" after a still, candleMake.chkFire.
    resetEventImage();
    return;
  }
  // A row that repeats the cue of the still on show must not restart its slide or pan. An empty
  // cue in between clears the stored name, so the same still can then open again.
  if (cue == strEventNameTmp_) return;
  const CellParse<StillSpec> still = parseStillSpec(cue);
  if (!still) {
    engine::Log::error("talk", where + ": " + still.reason() + "; the still cue is skipped");
    return;
  }
  // HOOK(candle): on "bg07(Clone)" hide the objects tagged "Rousoku".
  ChangeViewStill(still.value());
  // Stored only after the cue has been parsed, so a faulty cue leaves the earlier name in place
  // and is reported again when it comes up again.
  strEventNameTmp_ = cue;
}

void TalkStills::ChangeViewStill(const StillSpec& still) {
  EventImageManager* viewer = stillViewer();
  if (!viewer) {
    engine::Log::error("talk", "TalkManager ::: no still viewer (SM_Game.GC_EventManager) for the still \"" +
                                   pictureNames(still) + "\"");
    return;
  }
  // Without this object the still does not move, but its pictures are opened all the same.
  engine::GameObject* main = viewer->goEventMain.get();
  engine::TweenManager& tweens = talk_.engine().tweens();
  if (main && still.slide == StillSlide::FromAbove) {
    engine::Vec3 at = main->localPosition();
    // The jump to the start height comes before the tween is made, so the slide runs from there
    // down to y 0. The x and z positions are kept.
    main->setLocalPosition({at.x, kStillSlideFromY, at.z});
    engine::Ref<engine::Tween> slide = tweens.localPosition(*main, {at.x, 0, at.z}, still.slideSeconds);
    if (still.slideEaseOut) slide->setEase(engine::Ease::OutCubic);
  }
  if (main && still.pan) {
    engine::Vec3 at = main->localPosition();
    tweens.localPosition(*main, {at.x, kStillPanToY, at.z}, kStillPanSeconds);
  }
  if (main && still.atRest) {
    // A slide or pan still running would carry the still away from rest.
    tweens.killTarget(*main);
    main->setLocalPosition({0, 0, 0});
  }
  // Opened last, so the still already stands at its start or rest position when the pictures are
  // handed over.
  viewer->OpenStill(still.pictures);
}

void TalkStills::resetEventImage() {
  // Cleared even when there is no viewer, so the next cue is never mistaken for a repeat of the
  // closed still.
  strEventNameTmp_.clear();
  if (EventImageManager* viewer = stillViewer()) {
    viewer->closeStill();
    viewer->closeScrollStill();
  }
}

// --- title cards ---


namespace {

// The stages in play order; the n-th has the picture stagetitle_episode<n>.
constexpr std::array<std::string_view, 23> kEpisodeStages{"0-1", "0-2", "0-3", "1-1", "1-2", "1-3", "2-1", "2-2",
                                                          "2-3", "3-1", "3-2", "3-3", "4-1", "4-2", "4-3", "5-1",
                                                          "5-2", "5-3", "6-1", "6-2", "6-3", "6-4", "6-5"};
constexpr std::string_view kTitleSound = "subtitle";
constexpr double kTitleCardFade = 1.0;
constexpr double kChapterStageDelay = 0.3;
// Counted from the moment the base is fully shown, not from the start of the card. The stage name
// needs 0.3 + 1.0 = 1.3 s of it to appear, which leaves it fully visible for 1.2 s.
constexpr double kChapterHold = 2.5;
constexpr double kEpisodeSlide = 0.8;
constexpr double kEpisodeHold = 1.0;
// The rule leaves towards positive x and the picture towards negative x, so the two part in
// opposite directions.
constexpr float kEpisodeLineOut = 500.0f;
constexpr float kEpisodeImageOut = -660.0f;

// A card without this child, or a child without an Image, is left as it is with no log line.
void setPicture(engine::GameObject& card, std::string_view child, std::string path) {
  engine::GameObject* object = card.find(child);
  engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (image) image->setSpritePath(std::move(path));
}

// Sets the label at `child` of a card to the language's common text `key`,
// so the cards carry no words in their pictures. A key the tables lack is
// one line and leaves the label empty.
void setCommonText(engine::GameObject& card, std::string_view child, const std::string& key) {
  engine::GameObject* object = card.find(child);
  engine::Label* label = object ? object->getComponent<engine::Label>() : nullptr;
  if (!label) return;
  // Must come before the key is looked up, since it prepares the tables that Has and Get_Common
  // read.
  game::GlobalText::InitDictionary_DictText_Commons(card.scene());
  if (!game::GlobalText::Has(key)) {
    // While the tables are not loaded every key would seem to be missing, so only a loaded table
    // makes this an error worth logging.
    if (game::GlobalText::Loaded()) {
      engine::Log::error("talk", object->path() + ": no common text \"" + key + "\" in Common_Popup or Common_Button");
    }
    return;
  }
  label->setText(game::GlobalText::Get_Common(key));
}

}  // namespace

std::string TalkStills::chkEpisodeSprite(const std::string& stageName) {
  for (size_t i = 0; i < kEpisodeStages.size(); ++i) {
    if (kEpisodeStages[i] != stageName) continue;
    // The index counts from 0 and the pictures from 1, with two digits: "1-1" at index 3 gives
    // "stagetitle_episode04", and "3-1" at index 9 gives "stagetitle_episode10". startEpisode
    // relies on the two digits.
    const int number = static_cast<int>(i) + 1;
    return std::string("stagetitle_episode") + (number < 10 ? "0" : "") + std::to_string(number);
  }
  return "";
}

std::string TalkStills::chkEpisodeSprite() { return chkEpisodeSprite(GlobalData::sPlayingCsvName); }

namespace {
// Side stories have no title cards.
bool showsTitleCards() {
  AppManager* app = AppManager::instance();
  // Without an AppManager the mode is unknown and no card is shown.
  return app && (app->appgamemode == enumGameMode::MainStory || app->appgamemode == enumGameMode::ShortStory);
}
}  // namespace

void TalkStills::startTitle() {
  if (!showsTitleCards()) return;
  // Started before the card is made, so the sound does not depend on the card being available.
  if (AudioManager* audio = AudioManager::instance()) {
    audio->_SetData_SE(std::string(kTitleSound));
    audio->_Play(std::string(kTitleSound));
  }
  engine::GameObject* card = uGUITools::AddChildOriginal(talk_.engine(), talk_.middlePanel(), kChapterTitleCard);
  if (!card) return;
  AppManager* app = AppManager::instance();
  const std::string chapter = std::to_string(app ? app->iPlayingChap : 0);
  // Chapter 3 takes the picture "StageTitle/stagetitle_3" and the common text "chapter_3".
  setPicture(*card, "Stage", "StageTitle/stagetitle_" + chapter);
  setCommonText(*card, "Stage/Text", "chapter_" + chapter);
  engine::GameObject* base = card->find("base");
  engine::GameObject* stageName = card->find("Stage");
  if (!base || !stageName) {
    engine::Log::error("talk", std::string(kChapterTitleCard) + " ::: needs the children \"base\" and \"Stage\"");
    card->destroy();
    return;
  }
  // The steps below run seconds later, when the card may already have been destroyed, so they hold
  // references and test each one before using it.
  engine::Ref<engine::GameObject> cardRef(card), baseRef(base), stageRef(stageName);
  engine::TweenManager& tweens = talk_.engine().tweens();
  // The base fades in for 1.0 s, the hold lasts 2.5 s and both parts fade out for 1.0 s, so the
  // card is destroyed after about 4.5 s. The end of the stage name's fade triggers that.
  tweens.alpha(*base, 1, kTitleCardFade)->setEase(engine::Ease::InSine).onComplete([this, cardRef, baseRef, stageRef] {
    engine::TweenManager& t = talk_.engine().tweens();
    if (engine::GameObject* s = stageRef.get()) {
      t.alpha(*s, 1, kTitleCardFade)->setDelay(kChapterStageDelay).setEase(engine::Ease::InSine);
    }
    talk_.Wait(kChapterHold, [this, cardRef, baseRef, stageRef] {
      engine::TweenManager& later = talk_.engine().tweens();
      if (engine::GameObject* b = baseRef.get()) later.alpha(*b, 0, kTitleCardFade)->setEase(engine::Ease::InSine);
      if (engine::GameObject* s = stageRef.get()) {
        later.alpha(*s, 0, kTitleCardFade)->setEase(engine::Ease::InSine).onComplete([cardRef] {
          if (engine::GameObject* c = cardRef.get()) c->destroy();
        });
      }
    });
  });
}

void TalkStills::startEpisode() {
  if (!showsTitleCards()) return;
  engine::GameObject* card = uGUITools::AddChildOriginal(talk_.engine(), talk_.middlePanel(), kEpisodeTitleCard);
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
    // The hidden picture is still given its slide below, because the end of that chain is what
    // destroys the card.
    img->setActive(false);
  } else {
    setPicture(*card, "img", "StageTitle/" + episode);
    // The last two characters are the episode number: "stagetitle_episode04" gives "04", and so
    // the keys "episode_title_04" and "episode_number_04".
    const std::string number = episode.substr(episode.size() - 2);
    setCommonText(*card, "img/Title", "episode_title_" + number);
    setCommonText(*card, "img/Number", "episode_number_" + number);
  }
  engine::TweenManager& tweens = talk_.engine().tweens();
  engine::Ref<engine::GameObject> cardRef(card), lineRef(line), imgRef(img);
  // Holds an object in the middle, then slides it out to `x` at its current height. `destroyed` is
  // removed when the slide ends; a null reference removes nothing.
  auto slideOut = [this](engine::Ref<engine::GameObject> object, float x, engine::Ref<engine::GameObject> destroyed) {
    talk_.Wait(kEpisodeHold, [this, object, x, destroyed] {
      engine::GameObject* o = object.get();
      if (!o) return;
      engine::Ref<engine::Tween> out = talk_.engine().tweens().anchoredPosition(*o, {x, o->anchoredPosition().y}, kEpisodeSlide);
      if (destroyed) {
        out->onComplete([destroyed] {
          if (engine::GameObject* c = destroyed.get()) c->destroy();
        });
      }
    });
  };
  // The rule and the picture run side by side with equal times: 0.8 s in, 1.0 s hold, 0.8 s out,
  // about 2.6 s in all. Only the picture's chain is given the card, so it is destroyed once.
  tweens.anchoredPosition(*line, {0, line->anchoredPosition().y}, kEpisodeSlide)
      ->setEase(engine::Ease::InSine)
      .onComplete([slideOut, lineRef] { slideOut(lineRef, kEpisodeLineOut, nullptr); });
  tweens.anchoredPosition(*img, {0, img->anchoredPosition().y}, kEpisodeSlide)
      ->setEase(engine::Ease::InSine)
      .onComplete([slideOut, imgRef, cardRef] { slideOut(imgRef, kEpisodeImageOut, cardRef); });
}

}  // namespace game
