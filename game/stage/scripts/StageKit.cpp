/*
 * Drives the game's shared managers on behalf of the stage scripts and keeps no state of its own;
 * what it changes lives in the stage, the managers and the view's objects. A missing manager or
 * object usually just skips its own step. The timed helpers raise the ray block, wait through
 * stage.Wait(), and in the callback lower it and start the talk or the next step. Those callbacks
 * hold the stage by reference, so it must still exist when they run. The furniture and door
 * functions return whether they handled a name, so a script can try them in turn.
 */
#include "game/stage/scripts/StageKit.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "game/app/FadeMng.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/stage/gameover/gameOverManager.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game::kit {

namespace {

constexpr double kDoorShakeSeconds = 0.6;

// Accepts null so that callers can pass the result of a lookup straight in; an object the view
// does not have is then skipped.
void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void registerSE(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance()) audio->_SetData_SE(name, 1, false, false);
}

void playSE(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

void registerAndPlaySE(const std::string& name) {
  registerSE(name);
  playSE(name);
}

void showRayBlock(StageBase& stage, bool shown) {
  SM_Game* scene = stage.GC_GameManager.get();
  setShown(scene ? scene->goRayBloack.get() : nullptr, shown);
}

// Goes through the whole subtree and restarts each tween with this id, not just the first, so
// parts that share an id move together.
void restartTween(engine::GameObject* object, const std::string& id) {
  if (!object) return;
  for (engine::AuthoredTween* tween : object->getComponentsInChildren<engine::AuthoredTween>(true)) {
    if (tween->id == id) tween->restartTween();
  }
}

engine::GameObject* findBelow(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::GameObject* object : root->descendants(true, true)) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

engine::GameObject* viewChild(StageBase& stage, const std::string& name) {
  engine::GameObject* view = stage.goBackground.get();
  return view ? view->find(name) : nullptr;
}

// A missing object counts as not shown. activeSelf() reads the object's own flag, so a hidden
// parent does not change the answer.
bool viewChildShown(StageBase& stage, const std::string& name) {
  engine::GameObject* object = viewChild(stage, name);
  return object && object->activeSelf();
}

engine::GameObject* moveBarChild(StageBase& stage, const std::string& name) {
  TalkManager* t = stage.talk();
  engine::GameObject* bar = t ? t->goMove.get() : nullptr;
  return bar ? bar->find(name) : nullptr;
}

// Both lists have to be emptied: an action left in either clickBindings or onClick would run
// beside the new one. Without a Button on the object nothing happens and `action` is dropped.
void setOnlyAction(engine::GameObject* object, std::function<void()> action) {
  engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->clickBindings.clear();
  button->onClick.clear();
  button->onClick.add(std::move(action));
}

namespace {

// A passage between floors: its button, the view it is shown on, where it leads.
struct Passage {
  int number;
  const char* view;
  const char* target;
};
// Each view has one row at most, so showPassages() can stop at its first match. Number 7 stands
// twice because bg25 and bg26 both lead to bg20, while the way back, number 4, leads to bg25 only.
constexpr Passage kPassages[] = {{3, "bg06", "bg14"}, {6, "bg14", "bg06"}, {5, "bg08", "bg21"}, {2, "bg21", "bg08"},
                                 {7, "bg25", "bg20"}, {7, "bg26", "bg20"}, {4, "bg20", "bg25"}};

}  // namespace

// With the view bg14 and `open` {3, 6}, buttons 2 to 7 are hidden, row 3 is passed over because it
// belongs to bg06, and row 6 shows button_inside6, which leads to bg06. A view without a row, or
// with a number not in `open`, ends with no passage button. Call it again whenever the view or
// `open` changes.
void showPassages(StageBase& stage, const std::vector<int>& open) {
  for (int number = 2; number <= 7; ++number) setShown(moveBarChild(stage, "button_inside" + std::to_string(number)), false);
  const std::string view = stage.currentViewName();
  for (const Passage& passage : kPassages) {
    if (view != passage.view || std::find(open.begin(), open.end(), passage.number) == open.end()) continue;
    const std::string name = "button_inside" + std::to_string(passage.number);
    engine::GameObject* button = moveBarChild(stage, name);
    if (!button) return;
    engine::Ref<engine::GameObject> buttonRef(button);
    const std::string target = passage.target;
    // Replacing the action instead of adding one keeps repeated calls from stacking moves on the
    // same button. The action hides the button before it starts the move, so the passage is not
    // offered again meanwhile.
    setOnlyAction(button, [&stage, buttonRef, target, name] {
      setShown(buttonRef.get(), false);
      if (TalkManager* t = stage.talk()) t->execMove(target, name);
    });
    button->setActive(true);
    return;
  }
}

// Returns at once; the talk comes later from the callback. If the view lacks `object`, only the
// shaking is left out: the sound, the wait and the talk still follow.
void lockedDoor(StageBase& stage, const std::string& object, const std::string& sound, const std::string& talkTag) {
  playSE(sound);
  showRayBlock(stage, true);
  restartTween(viewChild(stage, object), "doorshake");
  stage.Wait(kDoorShakeSeconds, [&stage, talkTag] {
    if (TalkManager* t = stage.talk()) t->ctrAdvTalk(talkTag, -1);
    showRayBlock(stage, false);
  });
}

// The tapped name serves twice: it is the object that shakes and the middle of the talk tag, so
// bg01_door_shake starts the talk s-bg01_door_shake-e. Renaming the view object means renaming its
// talk too.
bool houseLockedDoor(StageBase& stage, const std::string& name) {
  if (name == "bg01_door_shake" || name == "bg11_close_door") {
    lockedDoor(stage, name, "akanai", "s-" + name + "-e");
    return true;
  }
  if (name == "bg04_hikidashi_shake") {
    lockedDoor(stage, name, "gata", "s-" + name + "-e");
    return true;
  }
  return false;
}

// Whether a drawer or door is open is recorded only by which of its objects are active, so each
// branch has to switch the closed and open parts together.
bool standardFurniture(StageBase& stage, const std::string& name) {
  auto show = [&stage](const std::string& object, bool shown) { setShown(viewChild(stage, object), shown); };
  auto talkOf = [&stage](const std::string& tag) {
    if (TalkManager* t = stage.talk()) t->ctrAdvTalk(tag, -1);
  };
  if (name == "tap_bg04_hikidasioku") {
    playSE("hikidasi1");
    show("bg04_hikidashi_open_oku", true);
    show("tap_bg04_hikidasioku_open", true);
    show("tap_bg04_hikidasioku", false);
  } else if (name == "tap_bg04_hikidasioku_open") {
    playSE("hikidasi2");
    show("bg04_hikidashi_open_oku", false);
    show("tap_bg04_hikidasioku_open", false);
    show("tap_bg04_hikidasioku", true);
  } else if (name == "bg04_hikidashi_open_oku" || name == "bg08_item11" || name == "bg32_item08") {
    talkOf("s-" + name + "-e");
  } else if (name == "tap_bg08_hikidasi") {
    playSE("hikidasi1");
    show("bg08_hikidashi_open", true);
    show("bg08_item11", true);
    show("tap_bg08_hikidasi", false);
  } else if (name == "bg08_hikidashi_open") {
    // A tap on the drawer while its open picture is hidden is swallowed: true tells the caller the
    // name was handled, with no sound and no change.
    if (!viewChildShown(stage, name)) return true;
    playSE("hikidasi2");
    show("tap_bg08_hikidasi", true);
    show("bg08_hikidashi_open", false);
    show("bg08_item11", false);
  } else if (name == "tap_bg05_open1") {
    // The first tap opens the clock's door; while it is open, the same tap area starts the examine
    // talk instead. A tap on the open door itself closes it.
    if (viewChildShown(stage, "bg05_clockdoor_open1")) {
      talkOf("s-bg05_clockdoor_open1-e");
    } else {
      playSE("clock1");
      show("bg05_clockdoor_open1", true);
    }
  } else if (name == "bg05_clockdoor_open1") {
    playSE("clock2");
    show(name, false);
  } else {
    return false;
  }
  return true;
}

// Tries its own names first and leaves the rest to standardFurniture(), so a stage needs to call
// only this one. The name bg04_hikidashi_shake opens the drawer here but counts as locked in
// houseLockedDoor(); a stage that asked houseLockedDoor() first would keep the drawer shut.
bool laterFurniture(StageBase& stage, const std::string& name) {
  auto show = [&stage](const std::string& object, bool shown) { setShown(viewChild(stage, object), shown); };
  if (name == "bg01_door_shake" || name == "bg19_close_door") {
    // Still locked: the front door, and Sayo's door until chapter 5.
    lockedDoor(stage, name, "akanai", "s-" + name + "-e");
  } else if (name == "tap_bg04_tansu") {
    playSE("katya");
    show("tap_bg04_tansu", false);
    show("bg04_tansu_open", true);
  } else if (name == "bg04_tansu_open") {
    playSE("katya2");
    show("tap_bg04_tansu", true);
    show("bg04_tansu_open", false);
  } else if (name == "bg04_hikidashi_shake") {
    playSE("hikidasi1");
    show("bg04_hikidashi_shake", false);
    show("bg04_hikidashi_open_mae", true);
  } else if (name == "bg04_hikidashi_open_mae") {
    playSE("hikidasi2");
    show("bg04_hikidashi_open_mae", false);
    show("bg04_hikidashi_shake", true);
  } else if (name == "tap_bg16_locker") {
    playSE("locker1");
    show("bg16_locker_open", true);
    show("bg16_item10", true);
  } else if (name == "bg16_locker_open") {
    playSE("locker2");
    show("tap_bg16_locker", true);
    show("bg16_locker_open", false);
    show("bg16_item10", false);
  } else {
    return standardFurniture(stage, name);
  }
  return true;
}

// The result points into `nextCommands`, so it holds only while that vector lives and stays
// unchanged.
const std::string* answerCommand(const std::string& answer, const std::vector<std::string>* nextCommands) {
  if (!nextCommands) return nullptr;
  // Answers count from 1, so "2" gives index 1. atoi returns 0 for text that does not start with a
  // number, and 0 - 1 wraps round to the largest size_t, so the single upper bound below also
  // turns "0" and such text into null.
  const size_t index = static_cast<size_t>(std::atoi(answer.c_str())) - 1;
  return index < nextCommands->size() ? &(*nextCommands)[index] : nullptr;
}

bool everTaken(StageBase& stage, const std::string& itemId) {
  ItemManager* items = stage.GC_ItemManager.get();
  return items && std::find(items->listStrGetItem.begin(), items->listStrGetItem.end(), itemId) !=
                      items->listStrGetItem.end();
}

// The two flags carry the score from call to call, so the stage must pass the same pair for each
// answer of a chain. Say the right answers are a, b and c: after a, x and c the flags are true and
// false, so the last answer fails although c itself is right, and both flags are cleared.
ChainStep scoreChain(StageBase& stage, const ThreeQuestionChain& chain, const std::string& command, bool& firstRight,
                     bool& secondRight) {
  auto among = [&command](const std::vector<std::string>& commands) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  };
  TalkManager* t = stage.talk();
  // The flag takes the result of the comparison, so answering a question again overwrites its
  // earlier score. The first list that holds the command wins, so the questions of a chain must
  // not share commands.
  for (auto [question, flag] : {std::pair{&chain.first, &firstRight}, std::pair{&chain.second, &secondRight}}) {
    if (!among(question->commands)) continue;
    *flag = command == question->right;
    if (t) t->ctrAdvTalk(question->nextTalk, -1);
    return ChainStep::Asked;
  }
  // A command from elsewhere leaves the flags and the talk untouched, so the caller can go on to
  // test it against another chain.
  if (!among(chain.lastCommands)) return ChainStep::NotInChain;
  if (command == chain.lastRight && firstRight && secondRight) {
    if (t) {
      t->ctrAdvTalk(chain.solvedTalk, -1);
      // The answer's talk carries on into the solved talk: its end must be
      // told under that name.
      t->stTalkTagName = chain.solvedTalk;
      t->setGuageTrue();
    }
    return ChainStep::Solved;
  }
  // Only now does the player learn that some link of the chain was wrong.
  firstRight = false;
  secondRight = false;
  if (t && !chain.retryCosts) {
    t->stTalkTagName = chain.retryTalk;
    t->ctrAdvTalk(chain.retryTalk, -1);
  } else if (t) {
    // With the flags gone the chain must be asked from its first question:
    // a continue after the game over resumes at the retry talk, not at the
    // last question, which could then never be answered right.
    t->strRetrunTag = chain.retryTalk;
    t->setGuageWrong(chain.retryTalk);
  }
  return ChainStep::Failed;
}

// Takes the icon's name, not the item id that everTaken() and useItem() expect.
bool selected(StageBase& stage, const std::string& icon) {
  ItemManager* items = stage.GC_ItemManager.get();
  return items && items->strSelectItem == icon;
}

// Does not look at the selection itself; the caller has to make sure first, with selected(), that
// the key is the chosen item.
void unlockWithKey(StageBase& stage, const std::string& keyItem, const std::string& talkTag) {
  if (ItemManager* items = stage.GC_ItemManager.get()) items->updateItem(keyItem);
  playSE("unlock");
  if (TalkManager* t = stage.talk()) t->ctrAdvTalk(talkTag, -1);
}

// The fade lasts 0.5 s and the wait 1.0 s, so the door has been gone for half a second when the
// block is lowered and `behind` runs. Keep the wait longer than the fade, or the view opens up
// while the door is still visible. An empty `behind` is allowed.
void swingDoorOpen(StageBase& stage, const std::string& door, std::function<void()> behind) {
  constexpr float kFadeSeconds = 0.5f;
  constexpr double kOpenSeconds = 1.0;
  playSE("tobira");
  stage.makeBgOverWrite(door, false, true, kFadeSeconds);
  showRayBlock(stage, true);
  stage.Wait(kOpenSeconds, [&stage, behind = std::move(behind)] {
    showRayBlock(stage, false);
    if (behind) behind();
  });
}

// The tapped name gives the direction: a "tap_" name opens, the open picture closes. Tapping
// bg08_hikidashi_open makes `open` false, so hikidasi2 plays, the open picture goes and the tap
// area returns. laterFurniture() handles the same names but also shows the items inside, so this
// function has to be asked before it.
bool emptiedFurniture(StageBase& stage, const std::string& name) {
  if (name == "tap_bg16_locker" || name == "bg16_locker_open") {
    const bool open = name == "tap_bg16_locker";
    playSE(open ? "locker1" : "locker2");
    stage.makeBgOverWrite("bg16_locker_open", open);
    return true;
  }
  if (name == "tap_bg08_hikidasi" || name == "bg08_hikidashi_open") {
    const bool open = name == "tap_bg08_hikidasi";
    playSE(open ? "hikidasi1" : "hikidasi2");
    stage.makeBgOverWrite("bg08_hikidashi_open", open);
    stage.makeBgOverWrite("tap_bg08_hikidasi", !open);
    return true;
  }
  return false;
}

// The item is used up at once, before the wait, and the talk follows afterwards. The move bar is
// hidden here but not shown again by this function.
void useItem(StageBase& stage, const std::string& itemId, double seconds, const std::string& talkTag) {
  if (ItemManager* items = stage.GC_ItemManager.get()) items->updateItem(itemId);
  showRayBlock(stage, true);
  stage.setMoveBtn("moveset", false);
  playSE("gimikku");
  stage.Wait(seconds, [&stage, talkTag] {
    if (TalkManager* t = stage.talk()) t->ctrAdvTalk(talkTag, -1);
    showRayBlock(stage, false);
  });
}

// Has to run before the item is entered in listStrGetItem; once it is there, the close button is
// left as it is.
void firstLookTalk(StageBase& stage, const std::string& itemId) {
  ItemManager* items = stage.GC_ItemManager.get();
  if (!items || std::find(items->listStrGetItem.begin(), items->listStrGetItem.end(), itemId) !=
                    items->listStrGetItem.end())
    return;
  talkOnItemClose(stage, itemId);
}

void talkOnItemClose(StageBase& stage, const std::string& itemId) {
  ItemManager* items = stage.GC_ItemManager.get();
  TalkManager* t = stage.talk();
  // findBelow() answers null for a null root, so without a talk manager there is no button either,
  // and the check below returns before anything is attached.
  engine::GameObject* close = findBelow(t ? t->goItemUI.get() : nullptr, "itemclose");
  engine::Button* button = close ? close->getComponent<engine::Button>() : nullptr;
  if (!items || !button) return;
  engine::Ref<ItemManager> itemsRef(items);
  engine::Ref<TalkManager> talkRef(t);
  engine::Ref<engine::Button> buttonRef(button);
  button->onClick.add([itemsRef, talkRef, buttonRef, itemId] {
    if (TalkManager* tm = talkRef.get()) tm->ctrAdvTalk("s-" + itemId, -1);
    if (engine::Button* b = buttonRef.get()) b->onClick.clear();
    if (ItemManager* im = itemsRef.get()) im->closeItemDetail(false, true, false);
  });
}

// The move bar is locked even when the middle panel is missing and no still appears.
void showStill(StageBase& stage, const std::string& path) {
  SM_Game* scene = stage.GC_GameManager.get();
  engine::GameObject* middle = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (middle) stage.eventObj = uGUITools::AddChildOriginal(stage.engine(), middle, path);
  if (TalkManager* t = stage.talk()) t->bMoveBtnLock = true;
}

// Can be called at the end of any talk, since other tags change nothing. True means the talk was
// the game-over one, even if the screen could not be put up for lack of a panel.
bool gameOverAfter(StageBase& stage, const std::string& talkTag) {
  if (talkTag != "s99") return false;
  if (TalkManager* t = stage.talk()) t->bMoveBtnLock = true;
  SM_Game* scene = stage.GC_GameManager.get();
  engine::GameObject* bottom = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlBottom) : nullptr;
  if (bottom) stage.eventObj = uGUITools::AddChildOriginal(stage.engine(), bottom, gameOverManager::kMainStoryTemplate);
  return true;
}

// Sets fixed values rather than offsets, so running it again on the same view does not push the
// hanger or the mop any further. The fallen hook is a child of the mop and is therefore looked up
// by its path.
void southRoomAfterTheBundle(StageBase& stage) {
  if (stage.currentViewName() != "bg18") return;
  if (engine::GameObject* hanger = viewChild(stage, "bg18_hanger")) hanger->setAnchoredPosition(kHangerAtWardrobe);
  if (engine::GameObject* mop = viewChild(stage, "bg18_item08")) mop->setLocalRotation({0.0f, 0.0f, kMopTipped});
  setShown(viewChild(stage, "bg18_item08/bg18_item09_1"), false);
}

void hideHeader(StageBase& stage) {
  ItemManager* items = stage.GC_ItemManager.get();
  if (items) setShown(items->goHeaderGroup.get(), false);
}

void sideStoryStart(StageBase& stage) {
  hideHeader(stage);
  stage.bCustumMoveMenu = true;
  stage.bMoveNoPossible = true;
  SM_Game* scene = stage.GC_GameManager.get();
  // The button is found from the top panel, not through the item manager, so it is put away even
  // when hideHeader() had no manager to work with.
  if (engine::GameObject* top = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlTop) : nullptr) {
    setShown(top->find("Header/HintBtn"), false);
  }
}

// Handing back the fire already shown keeps repeated calls from stacking effects. The caller keeps
// the result, passes it in next time and sets it to null after removeFire(); otherwise a later
// call would return the removed object and show nothing.
engine::GameObject* showFire(StageBase& stage, engine::GameObject* current) {
  if (current) return current;
  if (AudioManager* audio = AudioManager::instance()) {
    // Registered here directly because registerSE() sets its sounds up without a loop.
    audio->_SetData_SE("fire", 1, true, false);
    audio->_Play("fire");
  }
  engine::GameObject* middle = middlePanel(stage);
  engine::GameObject* fire = middle ? uGUITools::AddChildOriginal(stage.engine(), middle, "Effect/fireEffect") : nullptr;
  // Just above the view, under the portraits and stills: the friends stand
  // in front of the smoke. A view built later goes first, below the fire.
  if (fire) {
    engine::GameObject* view = stage.goBackground.get();
    // With the view at sibling index 2 the fire goes to 3. Without a view in this panel it goes to
    // 0, the lowest place.
    fire->setSiblingIndex(view && view->parent() == middle ? view->siblingIndex() + 1 : 0);
  }
  return fire;
}

// The sound is stopped even for null, because showFire() starts it before looking for the middle
// panel and can then return null.
void removeFire(engine::GameObject* fire) {
  if (AudioManager* audio = AudioManager::instance()) audio->_Stop("fire");
  if (fire) fire->destroy();
}

engine::GameObject* middlePanel(StageBase& stage) {
  SM_Game* scene = stage.GC_GameManager.get();
  return scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
}

void hideUpperAndLowerLayers(StageBase& stage) {
  SM_Game* scene = stage.GC_GameManager.get();
  if (!scene) return;
  setShown(scene->GetPanel(InstPosPanel::Panel_GameUIlTop), false);
  setShown(scene->GetPanel(InstPosPanel::Panel_GameUIlBottom), false);
}

// `atMiddle` must be callable, as the path without a fade runs it untested, while `atEnd` may be
// empty. The move bar is locked before the fade is looked up, so the lock holds on both paths, and
// it is not released here.
void whiteFadeOutIn(StageBase& stage, float seconds, std::function<void()> atMiddle, std::function<void()> atEnd) {
  if (TalkManager* t = stage.talk()) t->bMoveBtnLock = true;
  EffectManager* effects = stage.GC_EffectManager.get();
  FadeMng* fade = effects ? effects->fmAll.get() : nullptr;
  // The callbacks have to run even without a fade, or the change of scene they carry would never
  // happen.
  if (!fade) {
    engine::Log::error("stage", std::string(stage.typeName()) + ": no whole-screen fade; what follows shows without it");
    atMiddle();
    if (atEnd) atEnd();
    return;
  }
  effects->InitFade();
  effects->setFadeType("w", "");
  engine::Ref<EffectManager> effectsRef(effects);
  fade->Fade_WrappingSwitchBtAction(seconds, seconds, std::move(atMiddle), [effectsRef, atEnd = std::move(atEnd)] {
    // Comes before atEnd so that a fade started by atEnd is not reset by this call.
    if (EffectManager* fx = effectsRef.get()) fx->InitFade();
    if (atEnd) atEnd();
  });
}

void fadeStillLayer(StageBase& stage, const std::string& layer, bool in) {
  constexpr double kSeconds = 0.4;
  SM_Game* scene = stage.GC_GameManager.get();
  EventImageManager* viewer = scene ? scene->GC_EventManager.get() : nullptr;
  engine::GameObject* picture = viewer ? viewer->gameObject().find("EventMain/Bass/" + layer) : nullptr;
  engine::Image* image = picture ? picture->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  // A fade-in has to start from alpha 0: a picture that is already opaque would otherwise go from
  // 1 to 1 and appear at once. A fade-out starts from whatever alpha the picture has.
  if (in) {
    engine::Color clear = image->color();
    clear.a = 0;
    image->setColor(clear);
  }
  stage.engine().tweens().alpha(*picture, in ? 1.0f : 0.0f, kSeconds)->setEase(engine::Ease::InSine);
}

// Tags are compared whole, so others pass without effect. With `withSecond` false,
// event06_zuduze2_ON is ignored as well and Img3 stays as it is.
void prologueTag(StageBase& stage, const std::string& tag, bool withSecond) {
  if (tag == "event06_zuduze1_ON") fadeStillLayer(stage, "Img2", true);
  if (tag == "event06_zuduze1_OFF") fadeStillLayer(stage, "Img2", false);
  if (!withSecond) return;
  if (tag == "event06_zuduze2_ON") fadeStillLayer(stage, "Img3", true);
  if (tag == "event06_zuduze2_OFF") fadeStillLayer(stage, "Img3", false);
}

}  // namespace game::kit
