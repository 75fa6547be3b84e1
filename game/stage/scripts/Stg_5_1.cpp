#include "game/stage/scripts/Stg_5_1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/item13Manager.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
constexpr const char* kZoom = "bg03_Zoom";
// The painting lifts off the wall and the panel behind it slides aside by
// their own template tweens; the talk follows once they stand.
constexpr double kPaintingSeconds = 1.0;
constexpr double kPanelSeconds = 0.9;
// How far the pre-authored tweens moved the painting and the panel: a
// close-up made again shows them where the player left them.
constexpr engine::Vec2 kPaintingLift{0.0f, 620.0f};
constexpr engine::Vec2 kPanelSlide{-288.0f, 0.0f};
// The box's lid slides left until it is clear of the box, then the
// close-up stays a moment on the handkerchief.
constexpr engine::Vec3 kLidOpen{-287.46f, 0.0f, 0.0f};
constexpr double kLidSeconds = 1.0;
constexpr double kAfterLidSeconds = 0.5;
constexpr const char* kSootPatches[] = {"bg19_Zoom_door_susu_1", "bg19_Zoom_door_susu_2", "bg19_Zoom_door_susu_3"};
// What Sayo's room shows once the friends are inside.
constexpr const char* kRoomThings[] = {"tab_bg19_woodomotya", "tab_bg19_childbed", "tab_bg19_tana",
                                       "tab_bg19_breakdool"};

// The back stair, open since chapter 3; the cellar's trap stays shut.
const std::vector<int> kOpenPassages{3, 6};

}  // namespace

const std::array<std::string, 5>& Stg_5_1::ExaminationTalks() {
  static const std::array<std::string, 5> tags{"s-tap_bg20_lefttana-e", "s-tap_bg20_leftdool-e",
                                               "s-tap_bg20_centerdool-e", "s-tap_bg20_childbed-e",
                                               "s-tap_bg20_kabegami-e"};
  return tags;
}

StageScriptNeeds Stg_5_1::Needs() {
  StageScriptNeeds needs{
      .talkTags = {"s2", "s3", "s4", "s11", "s12", "s13", "q1", "q2", "s-bg03_Zoom_gaku", "s-bg03_Zoom_futa",
                   "s-item13", "s-item14", "s-bg19_close_door-e", "s-bg19_close_door_after-e",
                   "s-tap_bg10_benki_after-e", "s-bg22_item15-e", "s-bg12_item06-e", "s-bg18_item08-e",
                   "s-bg18_item09_2-e", "s-bg01_door_shake-e", "s99"},
      .hotspots = {"tap_bg10_benki", "tap_bg03_gaku", "bg19_close_door", "bg22_item15", "bg12_item06",
                   "bg18_item08", "bg18_item09_2", "tap_bg18_madohikari", "bg01_door_shake", "tap_bg16_locker",
                   "bg16_locker_open", "tap_bg08_hikidasi", "bg08_hikidashi_open", "tab_bg19_woodomotya",
                   "tab_bg19_childbed", "tab_bg19_tana", "tab_bg19_breakdool", "tap_bg20_lefttana",
                   "tap_bg20_leftdool", "tap_bg20_centerdool", "tap_bg20_childbed", "tap_bg20_kabegami"},
      .items = {"item13", "item14"},
  };
  for (const std::string& tag : ExaminationTalks()) needs.talkTags.push_back(tag);
  return needs;
}

void Stg_5_1::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

// A talk the stage starts in place of the engine's next step: its end
// must be told under its own tag.
void Stg_5_1::startTalkAsCurrent(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

engine::GameObject* Stg_5_1::zoomChild(const std::string& name) const {
  ItemManager* items = GC_ItemManager.get();
  return items ? kit::findBelow(items->goZmBg.get(), name) : nullptr;
}

item13Manager* Stg_5_1::swipeDetector() const {
  ItemManager* items = GC_ItemManager.get();
  engine::GameObject* closeUp = items ? items->goItemZm.get() : nullptr;
  return closeUp ? closeUp->getComponent<item13Manager>() : nullptr;
}

void Stg_5_1::setManualSEOpt() {
  for (const char* name : {"tobira", "water"}) kit::registerSE(name);
}

void Stg_5_1::vir_Start() {
  movePossibleSiten = listBgGroup["kitchen"];
  dicSitenLock["bg19(Clone)"] = true;
  kit::registerSE("hikidasi1");
}

// --- taps ---

bool Stg_5_1::vir_bgTap(const std::string& name) {
  if (name == "tap_bg10_benki") {
    kit::playSE("button");
    startTalk(bToiletEventClear ? "s-tap_bg10_benki_after-e" : "s2");
  } else if (name == "tap_bg03_gaku") {
    // Until Sayo's door has sent them looking, the painting is only looked at.
    if (!bDoorTalk) return false;
    tapPainting();
  } else if (name == "bg03_Zoom_gaku") {
    moveZoomPart(bPaintingLifted, name, "katya", kPaintingSeconds);
  } else if (name == "bg03_Zoom_futa") {
    moveZoomPart(bPanelOpen, name, "hikidasi1", kPanelSeconds);
  } else if (name == "bg03_Zoom_item13") {
    takeBox();
  } else if (name == "item13_futa") {
    tapLid();
  } else if (name == "bg19_close_door") {
    tapDoor();
  } else if (name == "bg01_door_shake") {
    kit::lockedDoor(*this, name, "akanai", "s-bg01_door_shake-e");
  } else if (name == "bg22_item15" || name == "bg12_item06" || name == "bg18_item08" || name == "bg18_item09_2") {
    // Looked at, not taken: the crank hangs on in the cellar until the
    // ladder needs it, the mirror stays in the shrine, and the mop and the
    // wire hook lie in the south room where they brought the bundle down.
    kit::playSE("button");
    startTalk("s-" + name + "-e");
  } else if (name == "tap_bg18_madohikari") {
    kit::playSE("button");
    startTalk("s-bg18_item09_2-e");
  } else if (tapEmptyFurniture(name)) {
    return true;
  } else {
    return kit::laterFurniture(*this, name);
  }
  return true;
}

// The organ room's locker and the kitchen table's drawer open empty: the
// broom and the lid-lifter were used up in the kitchen.
bool Stg_5_1::tapEmptyFurniture(const std::string& name) {
  auto show = [this](const char* object, bool shown) {
    if (engine::GameObject* child = kit::viewChild(*this, object)) child->setActive(shown);
  };
  if (name == "tap_bg16_locker") {
    kit::playSE("locker1");
    show("bg16_locker_open", true);
  } else if (name == "bg16_locker_open") {
    kit::playSE("locker2");
    show("bg16_locker_open", false);
    show("tap_bg16_locker", true);
  } else if (name == "tap_bg08_hikidasi") {
    kit::playSE("hikidasi1");
    show("bg08_hikidashi_open", true);
    show("tap_bg08_hikidasi", false);
  } else if (name == "bg08_hikidashi_open") {
    kit::playSE("hikidasi2");
    show("bg08_hikidashi_open", false);
    show("tap_bg08_hikidasi", true);
  } else {
    return false;
  }
  return true;
}

void Stg_5_1::tapPainting() {
  kit::playSE("button");
  if (ItemManager* items = GC_ItemManager.get()) items->setBgZm(kZoom, true);
}

// The painting and the panel behind it each move once, by their own
// template tween (its id is the object's name); the talk "s-" + name follows
// once the part stands still.
void Stg_5_1::moveZoomPart(bool& moved, const std::string& part, const std::string& sound, double seconds) {
  if (moved) return;
  moved = true;
  kit::showRayBlock(*this, true);
  kit::playSE(sound);
  kit::restartTween(zoomChild(part), part);
  Wait(seconds, [this, part] {
    kit::showRayBlock(*this, false);
    startTalk("s-" + part);
  });
}

void Stg_5_1::takeBox() {
  ItemManager* items = GC_ItemManager.get();
  if (!items || kit::everTaken(*this, "item13")) return;
  if (engine::GameObject* box = zoomChild("bg03_Zoom_item13")) box->setActive(false);
  items->ctrlItemGet("item13");
}

void Stg_5_1::tapLid() {
  // Only a swipe to the left just before the tap moves the lid: it slides,
  // it does not lift. In the window that hands the box over it stays shut
  // until its first look is over, which that window's close button starts.
  item13Manager* swipe = swipeDetector();
  if (bBoxOpen || !bBoxLooked || !swipe || !swipe->chkLeftFlick()) return;
  bBoxOpen = true;
  kit::showRayBlock(*this, true);
  kit::playSE("hikidasi1");
  auto handOver = [this] {
    Wait(kAfterLidSeconds, [this] {
      if (ItemManager* items = GC_ItemManager.get()) {
        items->closeItemDetail(false, false, false);
        items->ctrlItemGet("item14");
        items->updateItem("item13");
        items->strOnItem.clear();
      }
      kit::showRayBlock(*this, false);
    });
  };
  ItemManager* items = GC_ItemManager.get();
  engine::GameObject* lid = items ? kit::findBelow(items->goItemZm.get(), "item13_futa") : nullptr;
  if (!lid) {
    handOver();
    return;
  }
  engine::Ref<engine::GameObject> lidRef(lid);
  engine()
      .tweens()
      .localPosition(*lid, kLidOpen, kLidSeconds)
      ->setEase(engine::Ease::InOutCubic)
      .onUpdate([lidRef] {
        // Whole pixels, so that the lacquer's fine gold lines do not shimmer.
        engine::GameObject* l = lidRef.get();
        if (!l) return;
        const engine::Vec3 at = l->localPosition();
        l->setLocalPosition({std::round(at.x), std::round(at.y), at.z});
      })
      .onComplete(handOver);
}

void Stg_5_1::tapDoor() {
  if (bDoorOpen || bSootWiped) return;
  if (kit::selected(*this, "icon_item14")) {
    wipeSoot();
    return;
  }
  kit::lockedDoor(*this, "bg19_close_door", "akanai", bDoorTalk ? "s-bg19_close_door_after-e" : "s-bg19_close_door-e");
}

void Stg_5_1::wipeSoot() {
  bSootWiped = true;
  if (ItemManager* items = GC_ItemManager.get()) items->updateItem("item14");
  for (const char* patch : kSootPatches) makeBgOverWrite(patch, false, false, 0.5f);
  startTalk("s11");
}

void Stg_5_1::showEntryButton() {
  engine::GameObject* button = kit::moveBarChild(*this, "button_inside1");
  if (!button) return;
  const bool shown = currentViewName() == "bg19" && bDoorOpen && !bInsideBg19;
  button->setActive(shown);
  if (!shown) return;
  engine::Ref<engine::GameObject> buttonRef(button);
  kit::setOnlyAction(button, [this, buttonRef] {
    if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
    enterRoom();
  });
}

void Stg_5_1::enterRoom() {
  if (bInsideBg19) return;
  bInsideBg19 = true;
  // Inside, the view switch goes on round the room.
  dicSitenLock.erase("bg19(Clone)");
  moveView("bg19");
}

// --- talks ---

void Stg_5_1::vir_chkCustumTag(const std::string& tag) {
  if (tag == "akanai") {
    kit::playSE("akanai");
    kit::restartTween(kit::viewChild(*this, "bg19_close_door"), "doorshake");
  } else if (tag == "setDamage") {
    if (TalkManager* t = talk()) t->setGuageTikaTika(kDamage);
  } else if (tag == "deffect") {
    if (TalkManager* t = talk()) t->setGuageWrong("");
  }
}

bool Stg_5_1::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && answerCistern(*command);
}

bool Stg_5_1::answerCistern(const std::string& command) {
  if (command == "q1") {
    bTrueQuesitionAfter = true;
    bToiletEventClear = true;
    if (TalkManager* t = talk()) t->setGuageTrue();
    startTalkAsCurrent("q1");
    return true;
  }
  if (command == "q2") {
    bToiletEventClear = true;
    startTalkAsCurrent("q2");
    return true;
  }
  return false;
}

bool Stg_5_1::examinationOver(const std::string& talkTag) {
  const auto& tags = ExaminationTalks();
  const auto at = std::find(tags.begin(), tags.end(), talkTag);
  if (at == tags.end()) return false;
  bExamined[static_cast<size_t>(at - tags.begin())] = true;
  if (bRoomSeen || !std::all_of(bExamined.begin(), bExamined.end(), [](bool b) { return b; })) return false;
  bRoomSeen = true;
  startTalkAsCurrent("s13");
  return true;
}

bool Stg_5_1::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s-item13") {
    bBoxLooked = true;
    return false;
  }
  if (talkTag == "s11") {
    bDoorOpen = true;
    kit::swingDoorOpen(*this, "bg19_close_door", [this] { showEntryButton(); });
    return false;
  }
  if (examinationOver(talkTag)) return true;
  return kit::gameOverAfter(*this, talkTag);
}

// --- views ---

void Stg_5_1::vir_MoveViewOnBlack() {
  kit::showPassages(*this, kOpenPassages);
  showEntryButton();
  if (currentViewName() != "bg19" || !bInsideBg19) return;
  for (const char* thing : kRoomThings) makeBgOverWrite(thing, true, false, 0.5f);
  makeBgOverWrite("tap_bg19_trakter", false, false, 0.5f);
}

void Stg_5_1::vir_MoveViewAfter() {
  const std::string view = currentViewName();
  if (view == "bg10" && bTrueQuesitionAfter && !bBasinTalk) {
    bBasinTalk = true;
    startTalk("s3");
  } else if (view == "bg19" && bToiletEventClear && !bDoorTalk) {
    bDoorTalk = true;
    startTalk("s4");
  } else if (view == "bg19" && bInsideBg19 && !bRoomTalk) {
    bRoomTalk = true;
    startTalk("s12");
  }
}

void Stg_5_1::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId == "item13" || itemId == "item14") kit::firstLookTalk(*this, itemId);
}

void Stg_5_1::vir_setBgZmOpt(engine::GameObject* zoom) {
  if (!zoom || std::string_view(zoom->name()).find(kZoom) == std::string_view::npos) return;
  // Made again, the close-up shows the wall as the player left it.
  if (engine::GameObject* painting = kit::findBelow(zoom, "bg03_Zoom_gaku"); painting && bPaintingLifted) {
    painting->setAnchoredPosition(painting->anchoredPosition() + kPaintingLift);
  }
  if (engine::GameObject* panel = kit::findBelow(zoom, "bg03_Zoom_futa"); panel && bPanelOpen) {
    panel->setAnchoredPosition(panel->anchoredPosition() + kPanelSlide);
  }
  if (engine::GameObject* box = kit::findBelow(zoom, "bg03_Zoom_item13")) {
    box->setActive(!kit::everTaken(*this, "item13"));
  }
}

void Stg_5_1::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("5-2");
}

}  // namespace game
