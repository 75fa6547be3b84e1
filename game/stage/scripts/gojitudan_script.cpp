/*
 * Runs a side story that is a single talk with a closing picture. During the talk, custom tags
 * create, show or hide one event object. When "s1" ends, vir_EndTalkOption takes over with a white
 * fade: showLastPicture swaps the scene under the white, and armLastPictureTap then makes the new
 * picture lead to the title.
 */
#include "game/stage/scripts/gojitudan_script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/SceneLoadManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "stage";

}  // namespace

StageScriptNeeds gojitudan_script::Needs() { return {.talkTags = {"s1"}, .talkTable = "SubStory/a-1"}; }

void gojitudan_script::vir_Start() { kit::sideStoryStart(*this); }

void gojitudan_script::vir_chkCustumTag(const std::string& tag) {
  if (tag == "event36") {
    makeEvent36();
  } else if (tag == "event36_1") {
    showEvent36Picture(true);
  } else if (tag == "delete_event36_1") {
    showEvent36Picture(false);
    // The first sibling is drawn first, which puts the object behind the rest of its layer.
    if (engine::GameObject* event = goEvent36_1.get()) event->setAsFirstSibling();
  }
  // "eventbg" is the other side story's backdrop tag; here the views are the
  // backdrop, so it asks for nothing.
}

void gojitudan_script::makeEvent36() {
  engine::GameObject* middle = kit::middlePanel(*this);
  if (!middle) return;
  // A repeated tag replaces the earlier object, so two never lie on top of each other.
  if (engine::GameObject* old = eventObj.get()) old->destroy();
  eventObj = uGUITools::AddChildOriginal(engine(), middle, kEvent36Template);
  // Both references name the same object: eventObj is used to destroy it, goEvent36_1 to reach its
  // picture. They must be set and reset together.
  goEvent36_1 = eventObj;
}

void gojitudan_script::showEvent36Picture(bool shown) {
  engine::GameObject* event = goEvent36_1.get();
  engine::GameObject* picture = event ? event->findChild(kEvent36Child) : nullptr;
  // Covers both a tag that comes before "event36" has made the object and a template lacking the
  // child.
  if (!picture) {
    engine::Log::error(kChannel, "gojitudan_script: no \"" + std::string(kEvent36Template) + "\" with a child \"" +
                                     std::string(kEvent36Child) + "\" is up; the tag does nothing");
    return;
  }
  picture->setActive(shown);
}

bool gojitudan_script::vir_EndTalkOption(const std::string& talkTag) {
  // False lets a talk end in the usual way; true below keeps it up, and showLastPicture has to end
  // it.
  if (talkTag != "s1") return false;
  // The last line stays until the white covers it.
  engine::Ref<gojitudan_script> self(this);
  // Both callbacks run later, so they hold a Ref and test it before use instead of relying on a
  // bare this.
  kit::whiteFadeOutIn(
      *this, kWhiteFadeSeconds,
      [self] {
        if (gojitudan_script* script = self.get()) script->showLastPicture();
      },
      [self] {
        if (gojitudan_script* script = self.get()) script->armLastPictureTap();
      });
  return true;
}

void gojitudan_script::showLastPicture() {
  kit::hideUpperAndLowerLayers(*this);
  // Ending the talk puts the portraits back to none and hides its window.
  if (TalkManager* t = talk()) t->endTalk();
  // The old event object goes while the white hides the change, and both references are cleared
  // with it.
  if (engine::GameObject* event = eventObj.get()) event->destroy();
  eventObj.reset();
  goEvent36_1.reset();
  if (engine::GameObject* middle = kit::middlePanel(*this)) {
    goEvent63 = uGUITools::AddChildOriginal(engine(), middle, kLastPicture);
  }
}

// Runs only from the fade's second callback, so a tap during the white cannot leave the story
// early.
void gojitudan_script::armLastPictureTap() {
  engine::GameObject* picture = goEvent63.get();
  engine::GameObject* tap = picture ? picture->findChild(kLastPictureTap) : nullptr;
  if (!tap) {
    engine::Log::error(kChannel, "gojitudan_script: \"" + std::string(kLastPicture) + "\" has no child \"" +
                                     std::string(kLastPictureTap) + "\"; nothing leads back to the title");
    return;
  }
  // The action captures nothing, so it does not depend on this script when the tap comes.
  kit::setOnlyAction(tap, [] {
    kit::playSE("button");
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) {
      loader->SetNextSceneName("Title");
      loader->LoadScene_NextScene(kTitleFadeSeconds);
    }
  });
}

}  // namespace game
