#include "game/stage/scripts/Stg_6_1.h"

#include "engine/core/GameObject.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// Every passage between the floors: the back stair, the cellar steps and
// the attic ladder, each way.
const std::vector<int> kAllPassages{2, 3, 4, 5, 6, 7};

}  // namespace

StageScriptNeeds Stg_6_1::Needs() {
  return {
      .talkTags = {"s2", "s3", "s4", "s5", "s6", "s-fire_attic-e", "s-fire_upstairs-e", "s-fire_ground-e",
                   "s-fire_cellar-e", "s-bg01_door_shake-e", "s-bg24_bone-e"},
      .hotspots = {"bg01_door_shake", "bg24_bone"},
  };
}

void Stg_6_1::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

// The stage opens with the attic already burning: the fire is over the
// first view before the first row shows.
void Stg_6_1::vir_Start() { goFireEffect = kit::showFire(*this, goFireEffect.get()); }

// The fire's sound is registered with the fire itself.
void Stg_6_1::setManualSEOpt() {}

// --- taps ---

std::string Stg_6_1::floorLineTag() const {
  const std::string page = chkMapGroup(chkBgGroupName());
  if (page == "map_4") return "s-fire_attic-e";
  if (page == "map_2") return "s-fire_upstairs-e";
  if (page == "map_3") return "s-fire_cellar-e";
  return "s-fire_ground-e";
}

bool Stg_6_1::vir_bgTap(const std::string& name) {
  if (bLivingRoom) return true;
  if (name == "bg01_door_shake") {
    // Still locked, fire or no fire.
    kit::lockedDoor(*this, name, "akanai", "s-bg01_door_shake-e");
  } else if (name == "bg24_bone") {
    kit::playSE("button");
    startTalk("s-bg24_bone-e");
  } else {
    kit::playSE("button");
    startTalk(floorLineTag());
  }
  return true;
}

// --- talks ---

bool Stg_6_1::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    // The first view is built before the stage script can open its passage.
    kit::showPassages(*this, kAllPassages);
    return false;
  }
  if (talkTag == "s5") {
    StageClear();
    return true;
  }
  return false;
}

void Stg_6_1::vir_chkCustumTag(const std::string& tag) {
  // The smoke: the bar blinks with the damage it threatens.
  if (tag == "setDamage") {
    if (TalkManager* t = talk()) t->setGuageTikaTika(0.3f);
  }
}

// No question, no item and no close-up in this stage: the defaults hold.
void Stg_6_1::vir_getItemAddTalkHub(const std::string& /*itemId*/) {}
void Stg_6_1::vir_setBgZmOpt(engine::GameObject* /*zoom*/) {}
bool Stg_6_1::vir_selectQuestionAnsOpt(const std::string& /*answer*/,
                                       const std::vector<std::string>* /*nextCommands*/) {
  return false;
}
void Stg_6_1::vir_TapItemGet(const std::string& /*itemId*/) {}

// --- views ---

// Every passage between the floors is open; the south room stands as
// chapter 3 left it.
void Stg_6_1::vir_MoveViewOnBlack() {
  kit::showPassages(*this, kAllPassages);
  kit::southRoomAfterTheBundle(*this);
}

void Stg_6_1::firstArrival(bool& done, const std::string& tag) {
  if (done) return;
  done = true;
  startTalk(tag);
}

void Stg_6_1::vir_MoveViewAfter() {
  if (bLivingRoom) return;
  const std::string room = chkBgGroupName();
  if (room == "living") {
    // Kunio is waiting: nobody leaves the room again in this stage.
    bLivingRoom = true;
    setMoveBtn("moveset", false);
    if (TalkManager* t = talk()) t->bMoveBtnLock = true;
    startTalk("s5");
    return;
  }
  if (room == "doorroom") return firstArrival(bSayoRoomTalk, "s2");
  const std::string page = chkMapGroup(room);
  if (page == "map_2") return firstArrival(bUpstairsTalk, "s3");
  if (page == "map_1") return firstArrival(bGroundTalk, "s4");
  if (page == "map_3") return firstArrival(bCellarTalk, "s6");
}

void Stg_6_1::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("6-2");
}

}  // namespace game
