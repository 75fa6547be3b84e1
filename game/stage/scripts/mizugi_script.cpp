#include "game/stage/scripts/mizugi_script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/SM_Game.h"
#include "game/stage/gameover/gameOverManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "stage";

}  // namespace

StageScriptNeeds mizugi_script::Needs() {
  return {.talkTags = {"s1", "s2", "s3", "s4"}, .talkTable = "SubStory/m-1"};
}

void mizugi_script::vir_Start() { kit::sideStoryStart(*this); }

void mizugi_script::vir_chkCustumTag(const std::string& tag) {
  if (tag == "eventbg") {
    // The still viewer is this story's event object: drawn first in its
    // layer, the stills become the backdrop and the portraits stand in front.
    SM_Game* scene = GC_GameManager.get();
    EventImageManager* viewer = scene ? scene->GC_EventManager.get() : nullptr;
    if (viewer) viewer->gameObject().setAsFirstSibling();
  } else if (tag == "water") {
    showSplashOnNagi(true);
  } else if (tag == "water-off") {
    showSplashOnNagi(false);
  }
}

void mizugi_script::showSplashOnNagi(bool shown) {
  TalkManager* t = talk();
  engine::GameObject* nagi = t ? t->portraits().goChara1.get() : nullptr;
  engine::GameObject* water = nagi ? nagi->find("water") : nullptr;
  if (!water) {
    engine::Log::error(kChannel, "mizugi_script: the first portrait has no child \"water\"");
    return;
  }
  water->setActive(shown);
}

bool mizugi_script::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    // The talk ends as usual; the menu brings its own picture of the shore.
    showTheoryMenu();
    return false;
  }
  if (talkTag == "s2" || talkTag == "s3") {
    // The last line and its still stay until the white fade covers them.
    fadeToEnding(talkTag == "s2" ? kEndingOne : kEndingTwo);
    return true;
  }
  if (talkTag == "s4") {
    showGameOver();
    return true;
  }
  return false;
}

void mizugi_script::showTheoryMenu() {
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  if (engine::GameObject* middle = kit::middlePanel(*this)) uGUITools::AddChildOriginal(engine(), middle, kMenuTemplate);
}

void mizugi_script::fadeToEnding(std::string_view path) {
  engine::Ref<mizugi_script> self(this);
  kit::whiteFadeOutIn(*this, kEndingFadeSeconds, [self, ending = std::string(path)] {
    if (mizugi_script* script = self.get()) script->showEnding(ending);
  });
}

void mizugi_script::showEnding(std::string_view path) {
  if (TalkManager* t = talk()) t->endTalk();
  if (engine::GameObject* middle = kit::middlePanel(*this)) eventObj = uGUITools::AddChildOriginal(engine(), middle, path);
  kit::hideUpperAndLowerLayers(*this);
}

void mizugi_script::showGameOver() {
  // The pop-up lies in the middle layer, under the talk window: the talk
  // is ended first so that its window goes.
  if (TalkManager* t = talk()) {
    t->bMoveBtnLock = true;
    t->endTalk();
  }
  if (engine::GameObject* middle = kit::middlePanel(*this)) {
    eventObj = uGUITools::AddChildOriginal(engine(), middle, gameOverManager::kSideStoryTemplate);
  }
}

}  // namespace game
