/*
 * Loads two language tables into optional static maps and looks texts up in them. Lookups do not
 * load anything, so InitDictionary_DictText_Commons has to run first. A loaded map is kept even
 * when the language changes, until ResetStatics clears it.
 */
#include "game/app/GlobalText.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/app/GlobalData.h"
#include "game/scenario/CSVExtensions.h"
#include "game/scenario/CSVMethodExtensions.h"
#include "game/scenario/TableError.h"

namespace game {

namespace {
constexpr int kFirstTextRow = 1;  // row 0 is the header
constexpr std::string_view kNoText = "None";
}  // namespace

void GlobalText::InitDictionary_DictText_Commons(engine::Scene* asking) {
  LoadIfMissing(DictText_Common_Popup, kPopupTable, asking);
  LoadIfMissing(DictText_Common_Button, kButtonTable, asking);
}

void GlobalText::LoadIfMissing(std::optional<TextMap>& map, std::string_view table, engine::Scene* asking) {
  if (map) return;
  const std::string folder(GlobalData::GetCSVResource());
  // The folder is part of the name, so a failure noted for "CsvEng/Common_Popup" does not stop a
  // try at "CsvJP/Common_Popup" in the same scene.
  const std::string check = "common texts " + folder + std::string(table);
  // Having a remembered value is enough, whatever it is, because this function records failures
  // only.
  if (asking && asking->rememberedCheck(check).has_value()) return;  // failed before in this scene
  try {
    // If ReadTable throws, the assignment does not happen and the map stays empty. Without an
    // asking scene nothing is remembered, so the next call reads the table again.
    map = ReadTable(folder, table);
  } catch (const TableError& e) {
    if (asking) asking->rememberCheck(check, false);
    // A missing table has had the store's line, which names it.
    if (!e.logged()) engine::Log::error("ui", std::string("common texts not loaded: ") + e.what());
  }
}

GlobalText::TextMap GlobalText::ReadTable(std::string_view folder, std::string_view table) {
  return CSVExtensions::ParseFromResourceToDictionary(folder, table, kFirstTextRow);
}

// The pointer leads into the map itself, so it must not be kept across ResetStatics.
const std::string* GlobalText::Lookup(const std::optional<TextMap>& map, std::string_view key) {
  if (!map) return nullptr;
  auto it = map->find(std::string(key));
  return it == map->end() ? nullptr : &it->second;
}

std::string GlobalText::Get_Common(std::string_view key) {
  const std::string* text = Lookup(DictText_Common_Popup, key);
  // The button map is asked only when the pop-up map lacks the key; an empty pop-up text still
  // counts as found.
  if (!text) text = Lookup(DictText_Common_Button, key);
  if (!text) return std::string(kNoText);
  return CSVMethodExtensions::BreakLineReplacement(*text, '@');
}

bool GlobalText::Has(std::string_view key) {
  return Lookup(DictText_Common_Popup, key) || Lookup(DictText_Common_Button, key);
}

void GlobalText::ResetStatics() {
  DictText_Common_Popup.reset();
  DictText_Common_Button.reset();
}

}  // namespace game
