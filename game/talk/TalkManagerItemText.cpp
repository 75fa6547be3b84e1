// The item text window: the item manager opens it with an item's close-up
// and the text of the item's row of the item text table.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// The row of the item text table whose key is the item id; -1 when none.
int itemTextRow(const CsvGrid& table, const std::string& itemId) {
  for (int row = 0; row < table.rows(); ++row) {
    if (table.cell(row, 0) == itemId) return row;
  }
  return -1;
}

}  // namespace

void TalkManager::showItemText(const std::string& itemId) {
  engine::GameObject* window = goItemUI.get();
  if (window) window->setActive(true);
  if (TalkStageHost* s = stage()) s->getItemAddTalkHub(itemId);
  TalkSceneHost* host = scene();
  if (!host) return;
  const CsvGrid& table = host->TalkItemTexts();
  const int row = itemTextRow(table, itemId);
  if (row < 0 || table.columns() < 2) {
    engine::Log::error("talk", "table " + (table.name().empty() ? std::string("ItemExplain") : table.name()) +
                                   ": no row for the item \"" + itemId + "\"; the item window keeps its text");
    return;
  }
  engine::GameObject* labelObject = window ? window->find("ItemWindow/Label") : nullptr;
  engine::Label* label = labelObject ? labelObject->getComponent<engine::Label>() : nullptr;
  if (!label) {
    engine::Log::error("talk", "TalkManager ::: the item window has no label \"ItemWindow/Label\"; no text for " +
                                   itemId);
    return;
  }
  // The text is shown as stored: no line-break markers are replaced.
  label->setText(std::string(table.text(row, 1)));
}

}  // namespace game
