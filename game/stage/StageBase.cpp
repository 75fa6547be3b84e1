/*
 * Runs the exploring part of a stage: it builds the current view, remembers which of its objects
 * are shown, answers taps and switches views behind a fade. Stage scripts shape this through the
 * vir_ hooks, called at fixed points of each flow. goBackground holds the one current view, and
 * dicBgActive holds a record of shown objects per view, which outlives the view object itself. A
 * move saves its target in members, swaps the view while the screen is black and starts any
 * follow-up talk once the fade is over. AttachToScene must come first, since the other methods
 * reach the scene's managers through the references it sets.
 */
#include "game/stage/StageBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/app/AppManager.h"
#include "game/app/CloneName.h"
#include "game/app/FadeMng.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/items/ItemManager.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TableError.h"
#include "game/stage/HouseTable.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"
#include "game/util/StringUtil.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

void playSound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

// Gives the chapter-stage code, such as "3-2", that activationNames looks for in the first column
// of a view's table; it is empty without an AppManager.
std::string currentStageCode() {
  AppManager* app = AppManager::instance();
  if (!app) return "";
  return std::to_string(app->iPlayingChap) + "-" + std::to_string(app->iPlayingStg);
}

bool isMainStory() {
  AppManager* app = AppManager::instance();
  return app && app->appgamemode == enumGameMode::MainStory;
}

}  // namespace

const std::vector<std::string>& StageBase::ManualSENames() {
  static const std::vector<std::string> names{"akanai", "hikidasi1", "hikidasi2", "clock1", "clock2",
                                              "katya",  "katya2",    "kaidan1",   "kaidan2", "kaidan3",
                                              "gata",   "locker1",   "locker2"};
  return names;
}

bool StageBase::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<StageBase> table{
      {"bgTap", &StageBase::bgTap},
      {"ctrlSitenMove", &StageBase::ctrlSitenMove},
      {"moveViewAllow", &StageBase::moveViewAllow},
      {"makeBgOverWriteOn", &StageBase::makeBgOverWriteOn},
      {"tansakuEffectAfter", &StageBase::tansakuEffectAfter},
      {"StageClear_Hub", &StageBase::StageClear_Hub},
      {"PopUpCloseOptHub", &StageBase::PopUpCloseOptHub},
      {"showChapTitleHub", &StageBase::showChapTitleHub},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// --- attaching and start ---

void StageBase::AttachToScene() {
  // If the scene object is missing, the error is logged and the manager references stay unset; the
  // hook and the house table still run, and later calls check those references before use.
  engine::GameObject* scene = engine().find("SceneManager");
  if (!scene) {
    engine::Log::error("stage", "StageBase ::: no scene object \"SceneManager\"");
  } else {
    goSeneManager = scene;
    GC_GameManager = scene->getComponent<SM_Game>();
    GC_EffectManager = scene->getComponent<EffectManager>();
    GC_ItemManager = scene->getComponent<ItemManager>();
  }
  // This hook runs before buildHouseTable, which clears listBgGroup first, so rooms a stage script
  // adds to the list here would not last.
  vir_Awake();
  buildHouseTable();
}

void StageBase::buildHouseTable() {
  listBgGroup.clear();
  for (const HouseRoom& room : HouseTable::Rooms()) {
    listBgGroup[std::string(room.name)] = std::vector<std::string>(room.views.begin(), room.views.end());
  }
}

void StageBase::start() {
  // The manual sounds are set up before vir_Start, so in a main-story stage the hook can count on
  // setManualSE having run.
  if (isMainStory()) setManualSE();
  vir_Start();
}

void StageBase::setManualSE() {
  if (AudioManager* audio = AudioManager::instance()) {
    for (const std::string& name : ManualSENames()) audio->_SetData_SE(name, 1, false, false);
  }
  setManualSEOpt();
}

// Looks the talk engine up through the scene controller on each call instead of keeping a
// reference, so one that attaches itself late is still found. Callers must expect null.
TalkManager* StageBase::talk() const {
  SM_Game* game = GC_GameManager.get();
  return game ? game->TalkManager.get() : nullptr;
}

// --- hooks with defaults, forwarders ---

void StageBase::setMoveBtn(const std::string& name, bool shown) {
  TalkManager* t = talk();
  engine::GameObject* move = t ? t->goMove.get() : nullptr;
  if (!move) return;
  if (engine::GameObject* target = move->find(name)) target->setActive(shown);
}

void StageBase::chkCustumTagHub(const std::string& tag) {
  if (!tag.empty()) vir_chkCustumTag(tag);
}

void StageBase::vir_MoveViewOnBlackHub() {
  // The hook is skipped while there is no view, so a script may use goBackground in it.
  if (goBackground) vir_MoveViewOnBlack();
}

void StageBase::tansakuEffectAfter() {
  // The move menu is updated first, which leaves the last word to the stage script's hook.
  if (TalkManager* t = talk()) t->moveMenu().chkAllowBg();
  vir_tansakuEffectAfter();
}

void StageBase::TapItemGet(const std::string& command) {
  // A copy: taking the item resets the talk state the command may live in.
  const std::string itemId = command.starts_with("ig-") ? command.substr(3) : command;
  // The item manager receives the whole command, while the hook receives the bare id: "ig-key"
  // reaches vir_TapItemGet as "key".
  if (ItemManager* items = GC_ItemManager.get()) items->ctrlItemGet(std::string(command));
  vir_TapItemGet(itemId);
}

void StageBase::setTansakuUIOff() {
  SM_Game* game = GC_GameManager.get();
  engine::GameObject* middle = game ? game->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (engine::GameObject* frame = middle ? middle->find("tansakuwaku") : nullptr) frame->setActive(false);
}

// --- taps ---

std::string StageBase::chkCharaTalkMember(const std::string& name) {
  std::vector<std::string> parts = util::split<std::string>(name, '_');
  // At least three parts are needed, so "tap_a_vodaz" gives "vodaz" but "tap_vodaz" gives an empty
  // string.
  if (parts.size() < 3) return "";
  const std::string& last = parts.back();
  return last == "vodaz" || last == "vurizi" || last == "sample" ? last : "";
}

void StageBase::bgTap(engine::GameObject* hotspot) {
  if (!hotspot) return;
  std::string name = hotspot->name();
  std::string chara = chkCharaTalkMember(name);
  // A hook that returns true has dealt with the tap itself: no sound, item or talk follows from
  // here.
  if (vir_bgTap(name)) return;
  chkTapSE(name, chara);
  if (name.find("item") != std::string::npos) {
    if (TalkManager* t = talk()) t->initTalk();
    // The id is whatever follows the last underscore, so "tap_item_key" takes "key".
    if (ItemManager* items = GC_ItemManager.get()) items->ctrlItemGet(util::split<std::string>(name, '_').back());
    // The change is not animated, so the half second has no effect here.
    makeBgOverWrite(name, false, false, 0.5f);
    return;
  }
  // A hotspot that is not an item starts the talk whose tag is its name after "s-", for example
  // "s-tap_door".
  if (TalkManager* t = talk()) t->ctrAdvTalk("s-" + name, -1);
}

void StageBase::chkTapSE(const std::string& name, const std::string& chara) {
  bool tapName = name.starts_with("tap_") || name.starts_with("bg");
  // The order matters: the hook is asked only for a "tap_" or "bg" name without a talk member, and
  // returning true from it replaces the button sound.
  if (tapName && chara.empty() && !vir_chkTapSE(name)) playSound("button");
}

// --- views ---

std::string StageBase::currentViewName() const {
  // The clone suffix is removed because records, rooms and tables know a view by its plain name,
  // such as "bg03".
  engine::GameObject* bg = goBackground.get();
  return bg ? withoutClone(bg->name()) : "";
}

engine::GameObject* StageBase::backgroundChild(const std::string& name) const {
  // An empty part of a joined list ("off-", "a--b") names nothing, not the
  // view itself.
  if (name.empty()) return nullptr;
  engine::GameObject* bg = goBackground.get();
  return bg ? bg->find(name) : nullptr;
}

void StageBase::setObjBg(const std::string& view) {
  Resetbg();
  if (TalkManager* t = talk()) {
    // The talk engine, when present, gets to handle the change; only without one is the view built
    // directly from here.
    t->setBgChk(view, "");
  } else {
    setBack(view, "");
  }
}

void StageBase::Resetbg() {
  if (engine::GameObject* bg = goBackground.get()) bg->destroy();
  // The reference is dropped together with the object, so currentViewName is empty and
  // backgroundChild finds nothing until a new view is set.
  goBackground.reset();
}

void StageBase::setBack(const std::string& view, const std::string& option) {
  Resetbg();
  // A view named by a talk cell is reported with that cell.
  const std::string source = std::exchange(viewSource, {});
  // The source was taken out of viewSource just before, so a later view is not blamed on this
  // cell. With a source "X" and view "bg40" the message starts "X: no background >> bg40".
  const std::string fault = (source.empty() ? "" : source + ": ") + "no background >> " + view;
  try {
    setBaseBg(view, option);
  } catch (const std::exception& e) {
    engine::Log::error("stage", fault + " ::: " + e.what());
    // A view that failed halfway is removed again, so a fault leaves no view rather than a partly
    // prepared one.
    Resetbg();
    return;
  }
  // Covers the case where setBaseBg returns without throwing but also without making an object.
  if (!goBackground) engine::Log::error("stage", fault);
}

// Throws when the panel or the template is missing and relies on setBack to turn that into a log
// line, so it should not be called without such a handler.
void StageBase::setBaseBg(const std::string& view, const std::string& /*option*/) {
  SM_Game* game = GC_GameManager.get();
  engine::GameObject* middle = game ? game->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (!middle) throw std::runtime_error("no panel Panel_GameUIlMiddle");
  // The view name is both folder and file: "bg03" loads "bg/bg03/bg03".
  const std::string path = "bg/" + view + "/" + view;
  // Checked first so that a missing view is one line (setBack's), not two.
  if (!engine().resources().exists(path, engine::ResourceKind::Template)) {
    throw std::runtime_error("no template \"" + path + "\"");
  }
  engine::GameObject* bg = uGUITools::AddChildOriginal(engine(), middle, path);
  if (!bg) return;
  bg->setAsFirstSibling();
  // Must be set before the next steps, because setActiveBgObj looks objects up through
  // goBackground.
  goBackground = bg;
  // In other story modes no record is made here, and makeBgOverWrite takes its first branch for as
  // long as dicBgActive is empty.
  if (isMainStory()) setActiveBgObj(view);
  setBgOpt(view);
}

void StageBase::setActiveBgObj(const std::string& view) {
  auto found = dicBgActive.find(view);
  // The first visit builds the record from the stage's table. Later visits replay it on the newly
  // made view, so an object the player removed, recorded as false, is hidden again.
  if (found == dicBgActive.end()) {
    makeBgDic(view, {});
    return;
  }
  for (const auto& [name, shown] : found->second) {
    if (engine::GameObject* child = backgroundChild(name)) child->setActive(shown);
  }
}

void StageBase::makeBgDic(const std::string& view, ViewRecord record) {
  std::vector<std::string> names = activationNames(view);
  dicBgOverWriteObj = record;
  for (const std::string& name : names) {
    // Entries already in the record win over the table: with {a: false} and the names a and b, the
    // result is {a: false, b: true}, and only b is switched on.
    if (name.empty() || dicBgOverWriteObj.count(name)) continue;
    dicBgOverWriteObj[name] = true;
    if (engine::GameObject* child = backgroundChild(name)) child->setActive(true);
  }
  dicBgActive[view] = dicBgOverWriteObj;
}

std::vector<std::string> StageBase::activationNames(const std::string& view) {
  // Every view a main-story stage shows needs a row for the stage; without
  // one the view starts with no overwrite object shown.
  const std::string table = "CsvJP/BgActiveData/" + view;
  const std::string stage = currentStageCode();
  if (!engine().resources().exists(table, engine::ResourceKind::Text)) {
    engine::Log::warning("stage", "table " + table + ": missing; the view shows no overwrite objects");
    return {};
  }
  try {
    CsvGrid grid = CSVMethod::CSVLoad(table, false, false);
    for (int row = 0; row < grid.rows(); ++row) {
      if (grid.text(row, 0) != stage) continue;
      // A row with an empty cell is a valid way to say that nothing is shown, so it gives no
      // warning, unlike a missing row.
      if (!grid.hasText(row, 1)) return {};
      // Only the first row for the stage counts. Its cell is a list joined by hyphens, so
      // "lamp-door" names two objects and an object name cannot contain a hyphen itself.
      return util::split<std::string>(std::string(grid.text(row, 1)), '-');
    }
    engine::Log::warning("stage", grid.where(-1, 0) + ": no row for the stage " + stage +
                                      "; the view shows no overwrite objects");
  } catch (const TableError& e) {
    engine::Log::error("stage", std::string(e.what()) + "; the view shows no overwrite objects");
  }
  return {};
}

engine::GameObject* StageBase::rayBlock() const {
  SM_Game* game = GC_GameManager.get();
  return game ? game->goRayBloack.get() : nullptr;
}

void StageBase::showRayBlock(bool shown) const {
  if (engine::GameObject* block = rayBlock()) block->setActive(shown);
}

void StageBase::makeBgOverWrite(const std::string& name, bool shown, bool animated, float seconds) {
  engine::GameObject* object = backgroundChild(name);
  engine::Ref<engine::GameObject> ref(object);
  // A recorded overwrite starts white and clear; one outside the records
  // keeps its colour and only starts clear.
  auto startFade = [&](float from, float to, bool white) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) {
      engine::Color c = white ? engine::Color::white() : image->color();
      c.a = from;
      image->setColor(c);
    }
    engine().tweens().alpha(*object, to, seconds)->setEase(engine::Ease::InSine);
  };
  // With no records at all, the change applies straight to the object; once there are records, the
  // current view's own record decides below.
  if (dicBgActive.empty()) {
    if (!animated) {
      dicBgOverWriteObj[name] = shown;
      if (object) object->setActive(shown);
      return;
    }
    startFade(0, 1, false);
    showRayBlock(true);
    if (object) object->setActive(shown);
    Wait(seconds, [this] {
      showRayBlock(false);
      vir_bgOverWriteAfter();
    });
    return;
  }
  const std::string view = currentViewName();
  auto record = dicBgActive.find(view);
  // When other views have records but this one has none, the request is dropped and nothing on
  // screen changes.
  if (record == dicBgActive.end()) return;
  // The change is made on a copy and stored back at the end of the method. That happens before a
  // waiting fade finishes, so leaving the view during the fade does not lose the new state.
  dicBgOverWriteObj = record->second;
  if (shown) {
    dicBgOverWriteObj[name] = true;
    if (!animated) {
      if (object) object->setActive(true);
    } else {
      startFade(0, 1, true);
      // The ray block stays on for the length of the fade and is switched off by the same timer
      // that calls the hook.
      showRayBlock(true);
      if (object) object->setActive(true);
      Wait(seconds, [this] {
        showRayBlock(false);
        vir_bgOverWriteAfter();
      });
    }
  } else if (dicBgOverWriteObj.count(name)) {
    // Reached only for a name the record holds; hiding any other name does nothing.
    dicBgOverWriteObj[name] = false;
    if (!animated) {
      if (object) object->setActive(false);
    } else {
      if (object) engine().tweens().alpha(*object, 0, seconds)->setEase(engine::Ease::InSine);
      showRayBlock(true);
      // The object is switched off only after the fade, or the fade would not be seen. The
      // callback asks the reference again instead of using the raw pointer, as the view may have
      // been replaced meanwhile. No hook follows a hide here.
      Wait(seconds, [this, ref] {
        showRayBlock(false);
        if (engine::GameObject* o = ref.get()) o->setActive(false);
      });
    }
  }
  dicBgActive[view] = dicBgOverWriteObj;
}

// Changes the objects on screen but not the record, so the next visit to the view goes back to
// what the record says.
void StageBase::setONBgObj(const std::string& names) {
  for (const std::string& name : util::split<std::string>(names, '-')) {
    if (engine::GameObject* child = backgroundChild(name)) child->setActive(true);
  }
}

void StageBase::setOFFBgObj(const std::string& names) {
  std::string text = names;
  // The marker is removed wherever it occurs, or splitting at the hyphen would give a part named
  // "off": "off-lamp-off-door" becomes "lamp-door" and both objects are hidden.
  for (size_t at = text.find("off-"); at != std::string::npos; at = text.find("off-")) text.erase(at, 4);
  for (const std::string& name : util::split<std::string>(text, '-')) {
    if (engine::GameObject* child = backgroundChild(name)) child->setActive(false);
  }
}

void StageBase::makeBgOverWriteOn(const std::string& name) {
  dicBgActiveObj[name] = true;
  dicBgActive[currentViewName()] = dicBgActiveObj;
}

// --- rooms and maps ---

std::string StageBase::chkBgGroupName(const std::string& view) const {
  // An empty argument stands for the current view. "bg04" gives "living", while "bg28", which is
  // in no room, gives an empty string.
  std::string name = view.empty() ? currentViewName() : view;
  if (name.empty()) return "";
  for (const auto& [room, views] : listBgGroup) {
    if (std::find(views.begin(), views.end(), name) != views.end()) return room;
  }
  return "";
}

bool StageBase::enterRoomOf(const std::string& view) {
  auto views = listBgGroup.find(chkBgGroupName(view));
  // For a view outside the house the list of the previous room is kept, and the caller learns of
  // it from the result.
  if (views == listBgGroup.end()) return false;
  movePossibleSiten = views->second;
  return true;
}

std::string StageBase::chkMapGroup(const std::string& room) {
  for (const HouseRoom& entry : HouseTable::Rooms()) {
    if (entry.name == room) return std::string(entry.mapPage);
  }
  return "";
}

// --- view switch ---

std::string StageBase::nextSitenOf(const std::vector<std::string>& views, const std::string& current) {
  if (views.empty()) return "";
  auto at = std::find(views.begin(), views.end(), current);
  // Wraps around: in the living room bg03 leads to bg04 and bg05 back to bg03. A current view that
  // is not in the list also leads to the first one.
  if (at == views.end() || at + 1 == views.end()) return views.front();
  return *(at + 1);
}

void StageBase::ctrlSitenMove() {
  std::string target = nextSitenOf(movePossibleSiten, currentViewName());
  if (!target.empty()) moveView(target);
}

void StageBase::chkSitenMoveBtn() {
  TalkManager* t = talk();
  engine::GameObject* move = t ? t->goMove.get() : nullptr;
  if (!move) return;
  // After a game over the move bar is left as it is, so this call cannot bring it back.
  if (!t->bGameOver) move->setActive(true);
  engine::GameObject* grey = move->find("moveset/sitenGray");
  engine::GameObject* siten = move->find("moveset/siten");
  // A room with a single view, such as the kitchen with bg08, counts as locked because the next
  // view would be the same one.
  bool locked = (goBackground && dicSitenLock.count(goBackground->name())) || movePossibleSiten.size() == 1;
  if (grey) grey->setActive(locked);
  if (siten) siten->setActive(!locked);
}

// --- view moves ---

void StageBase::moveView(const std::string& view) { runViewMove(1, 1, true, &StageBase::moveViewOnBlackSteps, view, ""); }

void StageBase::moveViewSiten(const std::string& view) {
  runViewMove(0.5, 0.5, true, &StageBase::moveViewSitenOnBlackSteps, view, "");
}

void StageBase::moveViewAllow(const std::string& view) {
  runViewMove(0.5, 0.5, true, &StageBase::moveViewAllowOnBlackSteps, view, "");
}

// The tag is not used during the black; it waits in moveTalkTag_ until viewMoveDone, so the talk
// begins with the new view fully visible.
void StageBase::moveViewAndTalk(const std::string& view, const std::string& tag) {
  runViewMove(1, 1, false, &StageBase::moveViewAndTalkOnBlackSteps, view, tag);
}

void StageBase::runViewMove(double toBlack, double backIn, bool walkSound, void (StageBase::*onBlack)(),
                            std::string view, std::string talkTag) {
  // A hook that returns true cancels the move before the sound and before any saved state changes.
  if (vir_MoveViewBefore()) return;
  if (walkSound) playSound("walk");
  // The target is kept in a member because the black steps run later and take no arguments. There
  // is one set of these members, so they describe a single move at a time.
  moveTarget_ = std::move(view);
  moveTalkTag_ = std::move(talkTag);
  // The source is held aside during the fade, so that another view set in the meantime is not
  // reported with this move's cell.
  moveSource_ = std::exchange(viewSource, {});
  EffectManager* effects = GC_EffectManager.get();
  FadeMng* cover = effects ? effects->fmAll.get() : nullptr;
  if (cover) {
    effects->InitFade();
    cover->Fade_WrappingSwitchBtAction(static_cast<float>(toBlack), static_cast<float>(backIn),
                                       [this, onBlack] { viewMoveOnBlack(onBlack); }, [this] { viewMoveDone(); });
    return;
  }
  // Without the whole-screen fade the move keeps its timing.
  Wait(toBlack, [this, onBlack, backIn] {
    // With 0.5 and 0.5 the view changes after half a second and viewMoveDone runs after a full
    // second.
    viewMoveOnBlack(onBlack);
    Wait(backIn, [this] { viewMoveDone(); });
  });
}

void StageBase::viewMoveOnBlack(void (StageBase::*onBlack)()) {
  // Handed back just before the steps, where setBack can pick it up for its message.
  viewSource = std::exchange(moveSource_, {});
  (this->*onBlack)();
  // Called after the steps, so the hook already meets the new view.
  vir_MoveViewOnBlack();
}

void StageBase::viewMoveDone() {
  vir_MoveViewAfter();
  if (moveTalkTag_.empty()) return;
  std::string tag = moveTalkTag_;
  // Cleared before the talk starts, because that talk may begin another move with its own tag,
  // which clearing afterwards would wipe out.
  moveTalkTag_.clear();
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void StageBase::moveViewOnBlackSteps() {
  TalkManager* t = talk();
  if (t) t->moveMenu().initColider();
  setObjBg(moveTarget_);
  if (t) t->closeMoveManu();
  // Has to follow setObjBg, as the lock check reads the name of the new view.
  chkSitenMoveBtn();
}

// Swaps the view only; the move menu and the view button stay as they were.
void StageBase::moveViewSitenOnBlackSteps() { setObjBg(moveTarget_); }

void StageBase::moveViewAllowOnBlackSteps() {
  setObjBg(moveTarget_);
  if (TalkManager* t = talk()) t->moveMenu().chkAllowBg();
  if (ItemManager* items = GC_ItemManager.get()) items->destroyAllBgZm();
}

void StageBase::moveViewAndTalkOnBlackSteps() {
  setObjBg(moveTarget_);
  TalkManager* t = talk();
  if (t) t->moveMenu().chkAllowBg();
  if (ItemManager* items = GC_ItemManager.get()) items->destroyAllBgZm();
  // The talk is reset while the screen is black, ahead of viewMoveDone, which then starts the
  // saved tag.
  if (t) t->initTalk();
}

}  // namespace game
