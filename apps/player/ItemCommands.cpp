// The item commands read the scene's item manager ("SceneManager") and tap
// the header icons through the normal hit testing, so a tap that a player
// could not make fails and names what took the pointer.
#include "apps/player/ItemCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "game/items/ItemManager.h"

namespace player {

namespace {

// selectItem puts this in front of an id to build an object name, and itemId strips it from what a
// script wrote.
constexpr std::string_view kIconPrefix = "icon_";

// Null both when the scene has no SceneManager and when that object carries no ItemManager;
// noItemManager words one message for the two cases.
game::ItemManager* itemManager(engine::Engine& e) {
  engine::GameObject* scene = e.find("SceneManager");
  return scene ? scene->getComponent<game::ItemManager>() : nullptr;
}

std::string noItemManager(engine::Engine& e) {
  return "no item manager is running (scene " + inQuotes(e.activeScene().name()) +
         " has no SceneManager with an ItemManager)";
}

// "item03" and "icon_item03" both name the item "item03".
std::string itemId(const std::string& word) {
  return word.starts_with(kIconPrefix) ? word.substr(kIconPrefix.size()) : word;
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + inQuotes(name);
  return text;
}

// The header icons shown, in draw order; the last one of a name is the one
// a tap reaches.
std::vector<engine::GameObject*> headerIcons(engine::Engine& e) {
  std::vector<engine::GameObject*> icons;
  for (engine::GameObject* icon : e.findAllWithTag(game::ItemManager::kIconTag, false)) {
    // An icon can be active itself while a parent is hidden, so the whole parent chain is tested.
    if (icon->activeInHierarchy()) icons.push_back(icon);
  }
  return icons;
}

// Meant to be read after the tap. A selected item is reported ahead of an open close-up when both
// are set.
std::string selectionNote(const game::ItemManager& items, const std::string& id) {
  if (!items.strSelectItem.empty()) return "selected " + inQuotes(items.strSelectItem);
  if (items.goItemZm) return "the close-up of " + inQuotes(id) + " is open";
  return "no item is selected";
}

StepResult selectItem(Walkthrough& w, const WalkCommand& c) {
  game::ItemManager* items = itemManager(w.engine());
  if (!items) return StepResult::fail(noItemManager(w.engine()));
  const std::string id = itemId(c.arg(0));
  // For "item03" this gives "icon_item03(Clone)", the suffix being the one instantiated copies
  // carry. The comparison is on the full name, so "item0" does not pick up "item03".
  const std::string objectName = std::string(kIconPrefix) + id + "(Clone)";
  engine::GameObject* target = nullptr;
  std::vector<std::string> shown;
  for (engine::GameObject* icon : headerIcons(w.engine())) {
    // There is no early exit: a later icon of the same name replaces an earlier one, which leaves
    // the one a tap can reach. The names are gathered without repeats for the failure message.
    if (icon->name() == objectName) target = icon;
    if (std::find(shown.begin(), shown.end(), icon->name()) == shown.end()) shown.push_back(icon->name());
  }
  if (!target) {
    return StepResult::fail("the header shows no icon of " + inQuotes(id) +
                            (shown.empty() ? " (it shows no icons)" : " (it shows " + listed(shown) + ")"));
  }
  Aim aim = aimAt(w, *target);
  // Failing before the tap leaves the game untouched when something else would take the pointer.
  if (!aim.reaches()) return StepResult::fail(aim.problem());
  tapAt(w, aim.point);
  // The step passes once the tap is made, even if no item ends up selected; the note tells which
  // state followed.
  return StepResult::pass(selectionNote(*items, id));
}

// Serves both checks: `held` picks the items now carried, otherwise the things found. Ids are
// compared whole, after any icon prefix is removed.
StepResult expectListed(Walkthrough& w, const WalkCommand& c, bool held) {
  game::ItemManager* items = itemManager(w.engine());
  if (!items) return StepResult::fail(noItemManager(w.engine()));
  const std::vector<std::string>& list = held ? items->listStrItem : items->listStrGetItem;
  const std::string id = itemId(c.arg(0));
  if (std::find(list.begin(), list.end(), id) != list.end()) return StepResult::pass();
  // An empty list gets its own wording, since listed would return an empty text and leave the
  // message unfinished.
  if (list.empty()) return StepResult::fail(held ? "no item is held" : "nothing was found in this stage");
  return StepResult::fail((held ? "the items held are " : "the things found are ") + listed(list));
}

}  // namespace

void addItemCommands(Walkthrough& walkthrough) {
  walkthrough.addCommand("select", selectItem, takes(1, "select ITEM", false));
  walkthrough.addCommand(
      "expect holding", [](Walkthrough& w, const WalkCommand& c) { return expectListed(w, c, true); },
      takes(1, "expect holding ITEM", true));
  walkthrough.addCommand(
      "expect found", [](Walkthrough& w, const WalkCommand& c) { return expectListed(w, c, false); },
      takes(1, "expect found ITEM", true));
}

}  // namespace player
