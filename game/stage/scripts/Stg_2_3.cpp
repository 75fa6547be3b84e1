#include "game/stage/scripts/Stg_2_3.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/still_event_26.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr const char* kRattleStill = "event/still_event_25";
constexpr const char* kShrineStill = "event/still_event_26";
// The mirror rises into the shrine from below the screen.
constexpr engine::Vec3 kMirrorBelow{0, 828, 0};
constexpr double kMirrorRiseSeconds = 0.5;
constexpr double kLightSeconds = 2.0;

// One question of the chain: its answer commands and the right one.
struct ChainQuestion {
  int first;
  int last;
  int right;
  const char* nextTalk;  // "" for the last question
};
constexpr ChainQuestion kChain[] = {
    {1, 5, 1, "s4-e"}, {6, 10, 10, "s5-e"}, {11, 15, 12, "s6-e"}, {16, 20, 19, "s7-e"}, {21, 25, 23, ""},
};

}  // namespace

StageScriptNeeds Stg_2_3::Needs() {
  StageScriptNeeds needs{
      .talkTags = {"s2", "s4-e", "s5-e", "s6-e", "s7-e", "s8", "s9-e", "s10", "s11", "s12", "s13", "s3-e",
                   "s-bg12_mikoshi-e", "s-bg12_mikoshi_after-e", "s-tap_bg11_kakefuda-e",
                   "s-tap_bg11_kakefuda_after-e"},
      .hotspots = {"bg12_mikoshi", "bg12_item06", "tap_bg11_kakefuda"},
      .items = {"item06"},
  };
  for (int n = 1; n <= 25; ++n) needs.answerCommands.push_back("q" + std::to_string(n));
  return needs;
}

void Stg_2_3::setManualSEOpt() {
  for (const char* name : {"mikosi1", "gosintai", "himei3"}) kit::registerSE(name);
}

void Stg_2_3::vir_Start() { movePossibleSiten = listBgGroup["northwestroom"]; }

void Stg_2_3::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

bool Stg_2_3::mirrorTaken() {
  ItemManager* items = GC_ItemManager.get();
  return items && std::find(items->listStrGetItem.begin(), items->listStrGetItem.end(), "item06") !=
                      items->listStrGetItem.end();
}

bool Stg_2_3::vir_bgTap(const std::string& name) {
  if (name == "bg12_mikoshi") {
    tapShrine();
  } else if (name == "tap_bg11_kakefuda") {
    tapBoard();
  } else if (name == "bg04_hikidashi_shake") {
    // Unscrewed in 2-1: the drawer is no longer a locked one; the default
    // route gives its examine talk.
    return false;
  } else {
    return kit::houseLockedDoor(*this, name) || kit::standardFurniture(*this, name);
  }
  return true;
}

void Stg_2_3::tapShrine() {
  if (bMirrorPlaced) return;
  if (bQuestionFive && kit::selected(*this, "icon_item06")) {
    bMirrorPlaced = true;
    startTalk("s11");
  } else {
    startTalk(bQuestionFive ? "s-bg12_mikoshi_after-e" : "s-bg12_mikoshi-e");
  }
}

void Stg_2_3::tapBoard() {
  // Behind the board is the real mirror; the friends look for it only once
  // they have worked out where it must be.
  if (!bQuestionFive) {
    startTalk("s-tap_bg11_kakefuda-e");
  } else if (!mirrorTaken()) {
    startTalk("s13");
  } else {
    startTalk("s-tap_bg11_kakefuda_after-e");
  }
}

bool Stg_2_3::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_2_3::scoreAnswer(const std::string& command) {
  if (command.size() < 2 || command[0] != 'q') return false;
  const int number = std::atoi(command.c_str() + 1);
  bool* flags[] = {&bQuestionOne, &bQuestionTwo, &bQuestionThree, &bQuestionFour};
  for (size_t q = 0; q < std::size(kChain); ++q) {
    const ChainQuestion& question = kChain[q];
    if (number < question.first || number > question.last) continue;
    if (q < std::size(flags)) {
      if (number == question.right) *flags[q] = true;
      startTalk(question.nextTalk);
      return true;
    }
    // The last question: the player learns only now whether the whole
    // chain held. A wrong last answer keeps the earlier flags; the right
    // one with a gap in them clears them all.
    const bool earlierRight = std::all_of(std::begin(flags), std::end(flags), [](bool* f) { return *f; });
    if (number == question.right && earlierRight) {
      solveChain();
    } else {
      if (number == question.right) {
        for (bool* f : flags) *f = false;
        // With the flags gone the chain must be asked from its first
        // question: a continue after this round's game over resumes at the
        // retry talk, not at the last question, which could then never be
        // answered right.
        if (TalkManager* t = talk()) t->strRetrunTag = "s3-e";
      }
      startTalk("s8");
    }
    return true;
  }
  return false;
}

void Stg_2_3::solveChain() {
  bQuestionFive = true;
  TalkManager* t = talk();
  if (!t) return;
  t->setGuageTrue();
  t->bMoveBtnLock = true;
  if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(false);
  showShrineStill();
}

void Stg_2_3::showShrineStill() {
  kit::showRayBlock(*this, true);
  if (engine::GameObject* still = eventObj.get()) {
    still->setActive(true);
  } else {
    kit::showStill(*this, kShrineStill);
  }
}

engine::GameObject* Stg_2_3::stillChild(const std::string& name) { return kit::findBelow(eventObj.get(), name); }

void Stg_2_3::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "setDamage") {
    if (t) t->setGuageTikaTika(0.3f);
  } else if (tag == "deffect") {
    if (t) t->setGuageWrong("s3-e");
  } else if (tag == "deleteStill") {
    // The still is only hidden: the real mirror rises into it at the end.
    if (engine::GameObject* mirror = stillChild("img7")) {
      for (engine::AuthoredTween* tween : mirror->getComponents<engine::AuthoredTween>()) tween->pauseTween();
      mirror->setActive(false);
    }
    if (engine::GameObject* still = eventObj.get()) still->setActive(false);
    if (engine::GameObject* shrine = kit::viewChild(*this, "bg12_mikoshi")) shrine->setActive(true);
  }
}

bool Stg_2_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    setMoveBtn("moveset", false);
    kit::playSE("mikosi1");
    kit::showStill(*this, kRattleStill);
    return false;
  }
  if (talkTag == "s2") {
    showShrineStill();
    return false;
  }
  if (talkTag == "s9-e") {
    startTalk("s10");
    if (engine::GameObject* mirror = stillChild("img7")) {
      kit::restartTween(mirror, "puru");
      kit::restartTween(mirror, "purupuru");
    }
    if (engine::GameObject* still = eventObj.get()) {
      if (auto* shrine = still->getComponent<still_event_26>()) shrine->setZurashi();
    }
    return true;
  }
  if (talkTag == "s10") {
    if (AudioManager* audio = AudioManager::instance()) audio->_PlayBGM("bgm_mikoshi", "no", 0, 1);
    return false;
  }
  if (talkTag == "s11") {
    mirrorIntoShrine();
    return true;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_2_3::mirrorIntoShrine() {
  if (ItemManager* items = GC_ItemManager.get()) items->updateItem("item06");
  makeBgOverWrite("bg12_item06", true, true, 0.5f);
  setMoveBtn("moveset", false);
  TalkManager* t = talk();
  if (t) t->bMoveBtnLock = true;
  if (EffectManager* effects = GC_EffectManager.get()) effects->setDispEffect("q");
  engine::GameObject* still = eventObj.get();
  engine::GameObject* mirror = stillChild("img7");
  if (!still || !mirror) {
    startTalk("s12");
    return;
  }
  // The last line of "s11" leaves the screen to the mirror until "s12".
  if (engine::GameObject* window = t ? t->goTalkUI.get() : nullptr) window->setActive(false);
  // Shown again without its opening: that hands over to "s9-e".
  for (engine::AuthoredTween* tween : still->getComponents<engine::AuthoredTween>()) tween->autoplay = false;
  still->setActive(true);
  mirror->setLocalPosition(kMirrorBelow);
  mirror->setActive(true);
  engine::Vec3 home = kMirrorBelow;
  home.y = 0;
  engine().tweens().localPosition(*mirror, home, kMirrorRiseSeconds)->setEase(engine::Ease::InSine).onComplete([this] {
    kit::playSE("gosintai");
    for (const char* light : {"img8", "img9"}) {
      if (engine::GameObject* child = stillChild(light)) child->setActive(true);
    }
    Wait(kLightSeconds, [this] {
      if (TalkManager* shown = talk()) {
        if (engine::GameObject* talkWindow = shown->goTalkUI.get()) talkWindow->setActive(true);
      }
      startTalk("s12");
      if (engine::GameObject* shrine = eventObj.get()) shrine->setActive(false);
    });
  });
}

void Stg_2_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("3-1");
}

}  // namespace game
