/*
 * Keeps the ids of the items held and shows them as header icons, close-ups and zoom views, all
 * made as children of scene panels. Taking an item opens its close-up first and then adds it to
 * listStrItem, from which setItemHaveAdd draws the icons. Two strings carry the state of a tap:
 * strSelectItem is the icon chosen for use, strOnItem the one whose mark has to be hidden later.
 * The const helpers read GC_GameManager as it stands, so code that relies on them has to run after
 * host() has bound it.
 */
#include "game/items/ItemManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "game/app/AppManager.h"
#include "game/audio/AudioManager.h"
#include "game/items/item01.h"
#include "game/scenario/TableError.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kTakeCommand = "ig-";
constexpr std::string_view kIconPrefix = "icon_";

// Text without the prefix comes back unchanged, so callers may pass a command or a bare id:
// "ig-item03" and "item03" both give "item03".
std::string withoutPrefix(const std::string& text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// Looks for "item" anywhere in the text, not just at its start. Ids that fail this test never
// enter listStrItem through the two taking commands.
bool isItemId(const std::string& id) { return id.find("item") != std::string::npos; }

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

bool isShown(const engine::GameObject* mark) { return mark && mark->activeSelf(); }

}  // namespace

bool ItemManager::receive(std::string_view name, const engine::MessageArg& arg) {
  // Built once, on the first message, and shared by all managers. Names the table does not handle
  // go on to the base class.
  static const engine::MessageTable<ItemManager> table{
      {"ctrlItemGet", &ItemManager::ctrlItemGet},
      {"ctrlItemGetForBg", &ItemManager::ctrlItemGetForBg},
      {"itemZm", &ItemManager::itemZm},
      {"updateItem", &ItemManager::updateItem},
      {"closeItemDetailHub", &ItemManager::closeItemDetailHub},
      {"setBgZm", &ItemManager::setBgZmByName},
      {"destroyBgZm", &ItemManager::destroyBgZm},
      {"destroyAllBgZm", &ItemManager::destroyAllBgZm},
      {"ctrlGoiseiAction", &ItemManager::ctrlGoiseiActionPair},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// --- start ---

void ItemManager::start() {
  // The scene controller has read the same table as it started; a copy of
  // it saves a second read (and a second log line when it is missing).
  ItemHost* game = host();
  // A host whose table has no rows counts as no table, and the manager then tries to load its own.
  if (game && game->ItemTable().rows() > 0) {
    ItemExplain = game->ItemTable();
  } else {
    try {
      ItemExplain = LoadCSV("ItemExplain", true);
    } catch (const TableError& e) {
      // A scene controller reports the fault of the same table itself.
      if (!game) reportTableFault("items", e, "the stage starts without items");
      // Leaves before setItemHaveData, so no starting items are added.
      return;
    }
  }
  // Without an AppManager the stage counts as main story and gets the starting items.
  AppManager* app = AppManager::instance();
  const bool otherStory =
      app && (app->appgamemode == enumGameMode::SideStory || app->appgamemode == enumGameMode::ShortStory);
  if (!otherStory) setItemHaveData();
}

// The starting row is the first one whose column 0 is present but empty. Its columns 1 to 3 are
// read up to the first gap: cells "", "item01", "item02", "" add two ids. Later rows of that kind
// are not looked at, and no icons are drawn here.
void ItemManager::setItemHaveData() {
  for (int row = 0; row < ItemExplain.rows(); ++row) {
    if (ItemExplain.isAbsent(row, 0) || !ItemExplain.text(row, 0).empty()) continue;
    for (int column = 1; column <= 3 && column < ItemExplain.columns(); ++column) {
      if (!ItemExplain.hasText(row, column)) break;
      listStrItem.emplace_back(ItemExplain.text(row, column));
    }
    return;
  }
}

// The lookup is repeated on each call for as long as nothing is bound; a reference set in the
// scene is left as it is.
ItemHost* ItemManager::host() {
  // Normally beside the scene controller on "SceneManager".
  if (!GC_GameManager) GC_GameManager.bind(&gameObject());
  if (!GC_GameManager) GC_GameManager.bind(engine().find("SceneManager"));
  return GC_GameManager.get();
}

// Being const, this cannot look the host up: it answers null until host() has bound one.
engine::GameObject* ItemManager::middlePanel() const {
  ItemHost* game = GC_GameManager.get();
  return game ? game->ItemPanel() : nullptr;
}

void ItemManager::playSound(const std::string& name) const {
  if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

// --- taking items ---

void ItemManager::ctrlItemGet(const std::string& command) {
  ItemHost* game = host();
  const std::string id = withoutPrefix(command, kTakeCommand);
  // Only ids containing "item" can count as held. Any other id takes the full path below each
  // time, but is recorded in listStrGetItem alone.
  if (isItemId(id) && contains(listStrItem, id)) {
    // Held already: the player only reads its text again, and a talk that
    // handed the item over ends as it does after a new item.
    if (game) {
      game->ItemShowText(id);
      game->ItemEndTalk();
    }
    return;
  }
  playSound("item");
  itemZm(id);
  strGetItemName = id;
  // Has to follow itemZm, which fills goItemZm. The mask is a child of the close-up, so there is
  // nothing to show when no close-up was made.
  if (id == "item04") {
    if (engine::GameObject* zoom = goItemZm.get()) setShown(zoom->find("itemMainMask"), true);
  }
  listStrGetItem.push_back(id);
  // strOnItem is kept, so closeItemDetailHub still knows which icon's mark to hide.
  strSelectItem.clear();
  if (isItemId(id)) listStrItem.push_back(id);
  // With false, the icons already in the boxes stay and the new ones are laid over them.
  setItemHaveAdd(false);
  if (game) game->ItemEndTalk();
  addFollowUpTalk(id);
}

// The short way of taking an item: it opens the close-up and adds the id, without the held check,
// the header update or the end of a talk. Taking the same id twice therefore leaves two copies, of
// which updateItem removes one per use.
void ItemManager::ctrlItemGetForBg(const std::string& command) {
  host();
  const std::string id = withoutPrefix(command, kTakeCommand);
  if (!isItemId(id)) return;
  itemZm(id);
  listStrItem.push_back(id);
}

engine::GameObject* ItemManager::itemCloseButton() const {
  ItemHost* game = GC_GameManager.get();
  engine::GameObject* window = game ? game->ItemWindow() : nullptr;
  if (!window) return nullptr;
  for (engine::GameObject* object : window->descendants(true, true)) {
    if (object->name() == "itemclose") return object;
  }
  return nullptr;
}

// Does something only when the current view has an overwrite object for the id and that object
// carries an item01 with bAfterTalk set.
void ItemManager::addFollowUpTalk(const std::string& id) {
  ItemHost* game = GC_GameManager.get();
  engine::GameObject* holder = game ? game->ItemViewOverwrite(id) : nullptr;
  item01* marker = holder ? holder->getComponent<item01>() : nullptr;
  if (!marker || !marker->bAfterTalk) return;
  engine::GameObject* close = itemCloseButton();
  engine::Button* button = close ? close->getComponent<engine::Button>() : nullptr;
  if (!button) {
    engine::Log::error("items", "ItemManager ::: the item window has no button \"itemclose\"; the talk \"s-" + id +
                                    "\" after " + holder->name() + " cannot start");
    return;
  }
  // Kept on the button until a stage script clears its actions.
  button->onClick.add([hostRef = GC_GameManager, id] {
    // The action holds its own copies of the host reference and the id instead of the manager, and
    // does nothing if the host is gone by the time of the tap. For "item03" it starts the talk
    // "s-item03".
    if (ItemHost* h = hostRef.get()) h->ItemStartTalk("s-" + id);
  });
}

// --- the close-up ---

void ItemManager::itemZm(const std::string& name) {
  ItemHost* game = host();
  // Lets a selection such as "icon_item03" and a bare id such as "item03" open the same close-up.
  const std::string id = withoutPrefix(name, kIconPrefix);
  if (game) {
    game->ItemShowMoveBar(false);
    game->ItemShowText(id);
  }
  setItemZm(id);
  bZmFlg = true;
  setShown(goItemDetailUI.get(), true);
}

// At most one close-up is open at a time: while goItemZm is set, a new request keeps the old
// picture. To change it, call closeItemDetail first, as selectIcon does.
void ItemManager::setItemZm(const std::string& id) {
  setShown(goZmUI.get(), false);
  if (goItemZm) return;
  engine::GameObject* middle = middlePanel();
  if (!middle) {
    engine::Log::error("items", "ItemManager ::: no panel Panel_GameUIlMiddle; no close-up of " + id);
    return;
  }
  engine::GameObject* zoom = uGUITools::AddChildOriginal(engine(), middle, std::string(kItemZoomFolder) + id);
  if (!zoom) return;
  goItemZm = zoom;
  if (ItemHost* game = GC_GameManager.get()) game->ItemZoomMade(zoom);
}

// Leaves the selection and the marks alone; closeItemDetailHub deals with the mark before it calls
// this.
void ItemManager::closeItemDetail(bool withSound, bool keepMoveHidden, bool reshowZoomControls) {
  if (withSound) playSound("cancel");
  ItemHost* game = GC_GameManager.get();
  if (game) setShown(game->ItemWindow(), false);
  bZmFlg = false;
  if (engine::GameObject* zoom = goItemZm.get()) zoom->destroy();
  // An empty reference is what allows setItemZm to make the next close-up.
  goItemZm.reset();
  setShown(goItemDetailUI.get(), false);
  // setItemZm hid these controls. They return only on request and only while the lower zoom view
  // is still open.
  if (reshowZoomControls && goZmBg) setShown(goZmUI.get(), true);
  if (!keepMoveHidden && game) game->ItemShowMoveBar(true);
}

// A marked icon means the close-up may have been opened from the header over a zoom view, so the
// zoom controls are asked back. With no marked icon they stay as they are.
void ItemManager::closeItemDetailHub() {
  bool reshow = false;
  if (!strOnItem.empty()) {
    setShown(iconMark(strOnItem), false);
    strOnItem.clear();
    reshow = static_cast<bool>(goZmBg);
  }
  closeItemDetail(true, false, reshow);
}

void ItemManager::clearSelection() {
  if (strOnItem.empty()) return;
  // The mark is found through strOnItem, so it has to be hidden before the name is cleared.
  if (engine::GameObject* mark = iconMark(strOnItem)) mark->setActive(false);
  strOnItem.clear();
  strSelectItem.clear();
}

void ItemManager::showZoomControls() {
  if (!goZmBg) return;
  if (engine::GameObject* controls = goZmUI.get()) controls->setActive(true);
}

// Works in two stages: a selection with a visible mark is either opened or moved, and everything
// else starts a new selection. With "icon_item03" marked, tapping it opens the close-up, while
// tapping "icon_item05" moves mark and selection there.
void ItemManager::selectIcon(const std::string& tapped, engine::GameObject* mark) {
  const std::string selected = strSelectItem;
  engine::GameObject* selectedMark = iconMark(selected);
  if (!selected.empty() && (isShown(mark) || isShown(selectedMark))) {
    // This tests containment, not equality: a tapped name that contains the selected one counts as
    // the same icon.
    if (tapped.find(selected) != std::string::npos) {
      // The marked icon tapped again: open its close-up.
      closeItemDetail(true, false, false);
      itemZm(selected);
      // strOnItem stays set, so the mark remains visible during the close-up and
      // closeItemDetailHub can hide it.
      strSelectItem.clear();
      return;
    }
    setShown(selectedMark, false);
    setShown(mark, true);
    strSelectItem = tapped;
    strOnItem = tapped;
    return;
  }
  if (!selected.empty() && selected != tapped) {
    setShown(selectedMark, false);
  } else {
    // After a close-up was opened from the header, strSelectItem is empty but strOnItem still
    // names the old icon; its mark goes before the new one shows.
    if (!strOnItem.empty()) setShown(iconMark(strOnItem), false);
    setShown(mark, true);
    strOnItem = tapped;
  }
  strSelectItem = tapped;
}

engine::GameObject* ItemManager::iconMark(const std::string& iconName) const {
  if (iconName.empty()) return nullptr;
  // Icons live anywhere below the header boxes; every icon carries the tag.
  // Icons put into boxes that still hold older ones lie on top of them: the
  // last one made is the one the player sees and taps.
  const std::string objectName = iconName + std::string(kClone);
  engine::GameObject* top = nullptr;
  for (engine::GameObject* icon : engine().findAllWithTag(kIconTag, true)) {
    // Keeps overwriting the result, so the last match wins. Icons already destroyed are passed
    // over.
    if (icon->name() == objectName && !icon->isDestroyed()) top = icon;
  }
  return top ? top->findChild("select") : nullptr;
}

// --- the header ---

void ItemManager::addHeldItem(const std::string& id) {
  listStrItem.push_back(id);
  setItemHaveAdd(false);
}

void ItemManager::updateItem(const std::string& id) {
  // One use removes one copy of the id (a stage may hand an item out twice).
  if (auto held = std::find(listStrItem.begin(), listStrItem.end(), id); held != listStrItem.end()) {
    listStrItem.erase(held);
  }
  // Both names go because the redraw below destroys the icons they refer to.
  strSelectItem.clear();
  strOnItem.clear();
  setItemHaveAdd(true);
}

void ItemManager::setItemHaveAdd(bool clearFirst) {
  if (clearFirst) {
    for (engine::GameObject* icon : engine().findAllWithTag(kIconTag, true)) icon->destroy();
    engine().resources().releaseUnused();
  }
  engine::GameObject* header = goHeaderGroup.get();
  if (!header) {
    if (!listStrItem.empty()) engine::Log::error("items", "ItemManager ::: no header (goHeaderGroup); no item icons");
    return;
  }
  // Boxes are numbered from 1 and filled in list order. With three ids held, the first two get
  // icons and the third waits until one before it is removed.
  int box = 1;
  for (const std::string& id : listStrItem) {
    if (box > kHeaderBoxes) break;
    const std::string boxPath = std::string(kItemBoxPath) + std::to_string(box);
    engine::GameObject* slot = header->find(boxPath);
    if (!slot) {
      engine::Log::error("items", "ItemManager ::: the header " + header->path() + " has no box \"" + boxPath +
                                      "\"; no icon for " + id);
    } else {
      uGUITools::AddChildOriginal(engine(), slot, std::string(kIconFolder) + id);
    }
    // A missing box still uses up its number, so the next item goes to the next box.
    ++box;
  }
}

// --- zoom views ---

void ItemManager::setBgZm(const std::string& name, bool showControls) {
  // Called for its binding: middlePanel and the ItemZoomMade call below read GC_GameManager
  // directly.
  host();
  playSound("zoom");
  if (showControls) setShown(goZmUI.get(), true);
  engine::GameObject* middle = middlePanel();
  if (!middle) {
    engine::Log::error("items", "ItemManager ::: no panel Panel_GameUIlMiddle; no zoom view " + name);
    return;
  }
  engine::GameObject* zoom = uGUITools::AddChildOriginal(engine(), middle, std::string(kZoomViewFolder) + name);
  if (!zoom) return;
  // An empty goZmBg makes this the lower view; otherwise it becomes the upper one, in front of its
  // siblings and with its "gray" child hidden.
  if (!goZmBg) {
    // Just above the view's background, beneath everything else.
    zoom->setSiblingIndex(1);
    goZmBg = zoom;
  } else {
    zoom->setAsLastSibling();
    setShown(zoom->find("gray"), false);
    goZmBg2 = zoom;
  }
  if (ItemHost* game = GC_GameManager.get()) game->ItemZoomMade(zoom);
}

// Closes the lower view and hides the controls; an upper view is not touched.
void ItemManager::destroyBgZm(bool withSound) {
  if (withSound) playSound("cancel");
  if (engine::GameObject* zoom = goZmBg.get()) zoom->destroy();
  goZmBg.reset();
  setShown(goZmUI.get(), false);
}

void ItemManager::destroyAllBgZm() {
  // Stands before the early return, so the flag is cleared even when no zoom view is open.
  bZmFlg = false;
  if (!goZmBg && !goZmBg2) return;
  if (engine::GameObject* zoom = goZmBg.get()) zoom->destroy();
  if (engine::GameObject* zoom = goZmBg2.get()) zoom->destroy();
  goZmBg.reset();
  goZmBg2.reset();
}

void ItemManager::destroyTopBgZm() {
  // A reference to the field itself, so that the reset below empties the right one.
  engine::Ref<engine::GameObject>& top = goZmBg2 ? goZmBg2 : goZmBg;
  if (engine::GameObject* zoom = top.get()) zoom->destroy();
  top.reset();
}

// --- combining ---

void ItemManager::ctrlGoiseiAction(const std::string& first, const std::string& second) {
  // A stop that works once: the flag swallows one request and clears itself, and the next request
  // runs normally.
  if (bGouseishoriStop) {
    bGouseishoriStop = false;
    return;
  }
  host();
  if (engine::GameObject* choice = goItemChoice.get(); choice && choice->activeInHierarchy()) {
    uGUITools::AddChildOriginal(engine(), choice, kFailMark);
  }
  // No pair of items combines: every request ends in the stage's failure hook.
  Wait(kFailWait, [this, first, second] {
    // The ids are captured by value because the caller's strings may be gone after the wait; the
    // host is read again for the same reason.
    if (ItemHost* game = GC_GameManager.get()) game->ItemCombineFailed(first, second);
  });
}

void ItemManager::ctrlGoiseiActionPair(const std::vector<std::string>& items) {
  // Checked before items[0] and items[1] are read; a list of any other length is logged and
  // dropped.
  if (items.size() != 2) {
    engine::Log::error("items", "ItemManager ::: ctrlGoiseiAction needs two items, got " +
                                    std::to_string(items.size()));
    return;
  }
  ctrlGoiseiAction(items[0], items[1]);
}

}  // namespace game
