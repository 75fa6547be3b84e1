#include "game/stage/scripts/Stg_4_2.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
constexpr float kMusicOutSeconds = 0.5f;
// The dial took its code: the close-up stays a moment, then the door goes.
constexpr double kDoorSeconds = 1.0;
constexpr const char* kZoom = "bg23_Zoom";
constexpr const char* kBlowTemplate = "Effect/event36_1";
constexpr const char* kEyelidsTemplate = "Effect/mabuta";
// What the workshop shows once the friends are inside.
constexpr const char* kWorkshopThings[] = {"bg23_item12", "tap_bg23_door", "tap_bg23_kougu", "tap_bg23_nagasi",
                                           "tap_bg23_manriki"};

// The blow: a living person (q3), who knows the cellar in the dark (q5),
// living in this house: Kunio (q7).
const kit::ThreeQuestionChain kChain{{{"q1", "q2", "q3"}, "q3", "s10-e"}, {{"q4", "q5", "q6"}, "q5", "s11-e"},
                                     {"q7", "q8", "q9"}, "q7", "s13", "s12"};

}  // namespace

StageScriptNeeds Stg_4_2::Needs() {
  return {
      .talkTags = {"s2", "s3-e", "s4", "s7", "s8", "s10-e", "s11-e", "s12", "s13", "s-bg23_item12", "s-bg22_item15-e", "s-bg18_item08-e", "s-bg18_item09_2-e", "s99"},
      .hotspots = {"bg23_close_door", "bg23_item12", "tap_bg23_door", "bg24_junk", "bg22_item15", "bg18_item08", "bg18_item09_2",
                   "tap_bg18_madohikari", "tap_bg16_locker", "bg16_locker_open",
                   "tap_bg08_hikidasi", "bg08_hikidashi_open", "tap_bg04_tansu", "bg04_tansu_open",
                   "bg04_hikidashi_shake", "bg04_hikidashi_open_mae"},
      .answerCommands = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
  };
}

void Stg_4_2::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

// A talk started by the stage itself after another: its end must be told
// under its own tag.
void Stg_4_2::startTalkAsCurrent(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

void Stg_4_2::setManualSEOpt() {
  for (const char* name : {"akanai", "katya", "katya2", "hikidasi1", "hikidasi2", "locker1", "locker2", "kaidan1",
                           "kaidan2"}) {
    kit::registerSE(name);
  }
}

void Stg_4_2::vir_Start() {
  movePossibleSiten = listBgGroup["eastroom"];
  dicSitenLock["bg19(Clone)"] = true;
  // The workshop's back is out of sight until its iron door is open.
  dicSitenLock["bg23(Clone)"] = true;
  kit::registerSE("dial");
  kit::registerSE("tetu");
}

std::vector<int> Stg_4_2::openPassages() const {
  // The back stair is open from 3-1 on; the cellar's steps once Nagi is up.
  if (bAwake) return {3, 6, 2, 5};
  return {3, 6};
}

// --- taps ---

bool Stg_4_2::vir_bgTap(const std::string& name) {
  if (bStageOver) return true;
  if (name == "bg23_close_door") {
    tapDoor();
  } else if (name == "bg23_item12") {
    // Looked at, not taken: Nagi leaves the hairpin where it fell.
    kit::playSE("button");
    startTalk("s-bg23_item12");
  } else if (name == "bg22_item15") {
    // The crank handle waits on its hook for the attic ladder (5-2).
    kit::playSE("button");
    startTalk("s-bg22_item15-e");
  } else if (name == "bg18_item08" || name == "bg18_item09_2" || name == "tap_bg18_madohikari") {
    // The mop and the wire hook, used up in 3-3, lie where they fell.
    kit::playSE("button");
    startTalk(name == "bg18_item08" ? "s-bg18_item08-e" : "s-bg18_item09_2-e");
  } else if (name == "tap_bg23_door") {
    kit::playSE("button");
    moveViewSiten("bg24");
  } else if (name == "bg24_junk") {
    if (!bChainSolved) return false;  // its examine talk
    bStageOver = true;
    setMoveBtn("moveset", false);
    if (TalkManager* t = talk()) t->nextScene("4-3");
  } else if (name == "tap_bg16_locker" || name == "bg16_locker_open") {
    // The broom went to the kitchen in 4-1: the locker opens on nothing.
    const bool open = name == "tap_bg16_locker";
    kit::playSE(open ? "locker1" : "locker2");
    makeBgOverWrite("bg16_locker_open", open);
  } else if (name == "tap_bg08_hikidasi" || name == "bg08_hikidashi_open") {
    // The lid-lifter went to the floor trap in 4-1: the drawer is empty.
    const bool open = name == "tap_bg08_hikidasi";
    kit::playSE(open ? "hikidasi1" : "hikidasi2");
    makeBgOverWrite("bg08_hikidashi_open", open);
    makeBgOverWrite("tap_bg08_hikidasi", !open);
  } else {
    return kit::laterFurniture(*this, name);
  }
  return true;
}

void Stg_4_2::tapDoor() {
  if (bUnlocked) return;
  kit::playSE("button");
  if (!bDoorLooked) {
    // The first look: the talk about the dial opens the close-up at its end.
    bDoorLooked = true;
    startTalk("s4");
    return;
  }
  if (ItemManager* items = GC_ItemManager.get()) items->setBgZm(kZoom, true);
}

void Stg_4_2::Unlock() {
  if (bUnlocked) return;
  bUnlocked = true;
  kit::playSE("tetu");
  kit::showRayBlock(*this, true);
  Wait(kDoorSeconds, [this] {
    if (ItemManager* items = GC_ItemManager.get()) items->destroyBgZm(false);
    makeBgOverWrite("bg23_close_door", false, true, 0.5f);
    Wait(kDoorSeconds, [this] {
      kit::showRayBlock(*this, false);
      startTalkAsCurrent("s7");
    });
  });
}

// --- talks ---

void Stg_4_2::vir_chkCustumTag(const std::string& tag) {
  if (tag == "event36_1") {
    showBlow();
  } else if (tag == "setDamage") {
    if (TalkManager* t = talk()) t->setGuageTikaTika(kDamage);
  }
}

// The blow in the dark: the dark over the cellar, then the strike itself.
void Stg_4_2::showBlow() {
  if (!eventObj) {
    SM_Game* scene = GC_GameManager.get();
    engine::GameObject* middle = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
    if (middle) eventObj = uGUITools::AddChildOriginal(engine(), middle, kBlowTemplate);
  }
  engine::GameObject* dark = eventObj.get();
  if (engine::GameObject* blow = dark ? dark->find("event36_1") : nullptr) blow->setActive(true);
}

bool Stg_4_2::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_4_2::scoreAnswer(const std::string& command) {
  const kit::ChainStep step = kit::scoreChain(*this, kChain, command, bQuestionOne, bQuestionTwo);
  if (step == kit::ChainStep::Solved) bChainSolved = true;
  return step != kit::ChainStep::NotInChain;
}

bool Stg_4_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    wakeInTheCellar();
    return false;
  }
  if (talkTag == "s2") {
    standUp();
    return false;
  }
  if (talkTag == "s4") {
    if (ItemManager* items = GC_ItemManager.get()) items->setBgZm(kZoom, true);
    return false;
  }
  if (talkTag == "s7") {
    offerWayIn();
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

// The end of the blow: the dark goes, the cellar floor is built where Nagi
// lies, and her eyelids open on it; their end starts "s2".
void Stg_4_2::wakeInTheCellar() {
  if (engine::GameObject* dark = eventObj.get()) dark->destroy();
  eventObj = nullptr;
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setObjBg("bg21");
  setMoveBtn("moveset", false);
  kit::showPassages(*this, openPassages());
  SM_Game* scene = GC_GameManager.get();
  engine::GameObject* middle = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (middle) goMabura = uGUITools::AddChildOriginal(engine(), middle, kEyelidsTemplate);
  if (AudioManager* audio = AudioManager::instance()) audio->_StopBGM(kMusicOutSeconds);
}

void Stg_4_2::standUp() {
  if (engine::GameObject* eyelids = goMabura.get()) eyelids->destroy();
  goMabura = nullptr;
  bAwake = true;
  if (AudioManager* audio = AudioManager::instance()) audio->_PlayBGM("bgm_main", "no", 0, 1);
  kit::showPassages(*this, openPassages());
}

// "s7" over: the dark doorway stands open and the only way is in.
void Stg_4_2::offerWayIn() {
  bDoorOpen = true;
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
  engine::GameObject* button = kit::moveBarChild(*this, "button_inside1");
  if (!button) return;
  engine::Ref<engine::GameObject> buttonRef(button);
  kit::setOnlyAction(button, [this, buttonRef] {
    if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
    if (TalkManager* t = talk()) t->execMove("bg23");
  });
  button->setActive(true);
}

// --- views ---

void Stg_4_2::lightWorkshop() {
  bWorkshopLit = true;
  dicSitenLock.erase("bg23(Clone)");
  makeBgOverWrite("bg23_close", false);
  for (const char* name : kWorkshopThings) makeBgOverWrite(name, true);
}

void Stg_4_2::vir_MoveViewOnBlack() {
  kit::showPassages(*this, openPassages());
  if (currentViewName() == "bg23" && bDoorOpen && !bWorkshopLit) lightWorkshop();
}

void Stg_4_2::vir_MoveViewAfter() {
  const std::string view = currentViewName();
  if (view == "bg23" && bWorkshopLit && !bBackTalk) {
    // In through the door: the move bar is back, and the view switch leads on.
    setMoveBtn("moveset", true);
    chkSitenMoveBtn();
  } else if (view == "bg17" && !bSouthRoomTalk) {
    bSouthRoomTalk = true;
    startTalk("s3-e");
  } else if (view == "bg24" && !bBackTalk) {
    bBackTalk = true;
    startTalk("s8");
  }
}

void Stg_4_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("4-3");
}

}  // namespace game
