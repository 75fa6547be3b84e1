// The still pictures a talk opens over everything (column 14): the cue
// names one to three pictures joined by "-", with marks for how the still
// comes in: "*" slides it in from above (1 s, or the seconds after the
// "*"), "#" pans it slowly, "%" puts it at rest at once. The same cue twice
// in a row leaves the still as it is; an empty cue closes it.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/stage/SM_Game.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/StringUtil.h"

namespace game {

namespace {

void eraseAll(std::string& text, char mark) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, 1);
}

}  // namespace

EventImageManager* TalkManager::stillViewer() const {
  SM_Game* game = GC_GameManager.get();
  return game ? game->GC_EventManager.get() : nullptr;
}

void TalkManager::setFirstStill() {
  if (!scenario.script.containsRow(0)) return;
  const std::string cue(scenario.script.grid().text(0, Index_EventImg));
  if (!cue.empty()) setEventImage(cue);
}

void TalkManager::setEventImage(const std::string& cue) {
  EventImageManager* viewer = stillViewer();
  if (viewer && viewer->bFadeOn) {
    Wait(kStillFadeSettle, [this] {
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
  if (cue == strEventNameTmp) return;
  // HOOK(candle): on "bg07(Clone)" hide the objects tagged "Rousoku".
  ChangeViewStill(cue);
  strEventNameTmp = cue;
}

void TalkManager::ChangeViewStill(std::string cue) {
  EventImageManager* viewer = stillViewer();
  if (!viewer) {
    engine::Log::error("talk", "TalkManager ::: no still viewer (SM_Game.GC_EventManager) for the still \"" + cue + "\"");
    return;
  }
  engine::GameObject* main = viewer->goEventMain.get();
  engine::TweenManager& tweens = engine().tweens();
  if (const size_t star = cue.find('*'); star != std::string::npos) {
    double seconds = 1.0;
    bool easeOut = false;
    if (star + 1 == cue.size()) {
      cue.erase(star);
    } else {
      const std::string after = cue.substr(star + 1);
      cue.erase(star);
      try {
        seconds = std::stod(after);
        easeOut = true;
      } catch (const std::exception&) {
        engine::Log::error("talk", AdvCsvData ? AdvCsvData->grid().where(AdvtalkIndex, Index_EventImg) +
                                                    ": slide seconds \"" + after + "\" are no number; 1 s is used"
                                              : "still slide seconds \"" + after + "\" are no number");
      }
    }
    if (main) {
      engine::Vec3 at = main->localPosition();
      main->setLocalPosition({at.x, kStillSlideFromY, at.z});
      engine::Ref<engine::Tween> slide = tweens.localPosition(*main, {at.x, 0, at.z}, seconds);
      if (easeOut) slide->setEase(engine::Ease::OutCubic);
    }
  }
  if (cue.find('#') != std::string::npos) {
    eraseAll(cue, '#');
    if (main) {
      engine::Vec3 at = main->localPosition();
      tweens.localPosition(*main, {at.x, kStillPanToY, at.z}, kStillPanSeconds);
    }
  }
  if (cue.find('%') != std::string::npos) {
    eraseAll(cue, '%');
    if (main) {
      // A slide or pan still running would carry the still away from rest.
      tweens.killTarget(*main);
      main->setLocalPosition({0, 0, 0});
    }
  }
  viewer->OpenStill(util::split<std::string>(cue, '-'));
}

void TalkManager::resetEventImage() {
  strEventNameTmp.clear();
  if (EventImageManager* viewer = stillViewer()) {
    viewer->closeStill();
    viewer->closeScrollStill();
  }
}

}  // namespace game
