/*
 * Puts typed reads and writes on top of the engine's preference store. The setters change the
 * store and flush it only when autoSave is true, while both deletions flush at once. A string
 * array is one stored text with a character per cell, so changing a cell reads the whole text,
 * replaces the character and writes the text back. The dump methods chain: GET_ALL_KEY_DATA
 * collects the present keys with GET_MULTIPLE_KEY, groups them by name prefix and has
 * GET_MULTIPLE_KEY_DATA format each group.
 */
#include "game/app/PPManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/app/PPKey.h"

namespace game {

namespace {
constexpr const char* kChannel = "prefs";

}  // namespace

void PPManager::awake() {
  // A second object must leave before it reaches the assignment below, or it would replace the
  // registered instance.
  if (instance_ && instance_ != this) {
    gameObject().destroy();
    return;
  }
  instance_ = this;
  engine().dontDestroyOnLoad(gameObject());
}

void PPManager::onDestroy() {
  // A rejected duplicate also ends up here, so the pointer is cleared only by the object it points
  // to.
  if (instance_ == this) instance_ = nullptr;
}

engine::PrefsStore& PPManager::store() const { return engine().prefs(); }

bool PPManager::HasKey(std::string_view key) const { return store().hasKey(key); }

void PPManager::SetInt(std::string_view key, int value, bool autoSave) {
  store().setInt(key, value);
  if (autoSave) SAVE();
}

void PPManager::SetFloat(std::string_view key, float value, bool autoSave) {
  store().setFloat(key, value);
  if (autoSave) SAVE();
}

void PPManager::SetString(std::string_view key, std::string_view value, bool autoSave) {
  store().setString(key, value);
  if (autoSave) SAVE();
}

int PPManager::GetInt(std::string_view key, int defaultValue) const { return store().getInt(key, defaultValue); }
float PPManager::GetFloat(std::string_view key, float defaultValue) const {
  return store().getFloat(key, defaultValue);
}
std::string PPManager::GetString(std::string_view key, std::string_view defaultValue) const {
  return store().getString(key, defaultValue);
}

// Stored as the integer 1 or 0. There is no autoSave here, so a caller that needs the value
// flushed has to call SAVE afterwards.
void PPManager::SetBool(std::string_view key, bool value) { store().setInt(key, value ? 1 : 0); }
// Only a stored 1 counts as true. A missing key reads as 0 and a stored 2 also gives false.
bool PPManager::GetBool(std::string_view key) const { return store().getInt(key, 0) == 1; }
// The default stands in for a missing key only: a stored 0 gives false even when defaultValue is
// true.
bool PPManager::GetBool(std::string_view key, bool defaultValue) const {
  return HasKey(key) ? GetBool(key) : defaultValue;
}

void PPManager::SAVE() { store().flush(); }

void PPManager::DELETE_ALL() {
  store().deleteAll();
  SAVE();
}

void PPManager::DELETE_KEY(std::string_view key) {
  store().deleteKey(key);
  SAVE();
}

// Repeats the cell without separators: cell "0" with count 5 stores "00000". A count of 0 or less
// stores an empty text. The index methods address characters, so cell numbers and indexes agree
// only when the cell is one character long.
void PPManager::InitStringArray(std::string_view key, std::string_view cell, int count, bool autoSave) {
  std::string text;
  for (int i = 0; i < count; ++i) text += cell;
  SetString(key, text, autoSave);
}

// Cell "0", count 3 and split ',' first build "0,0,0,", and trimming leaves "0,0,0". The trim
// removes every trailing separator, so an empty cell ends as an empty text. Separators take up
// positions too: with one-character cells, cell i sits at index 2 * i.
void PPManager::InitStringArraySplit(std::string_view key, std::string_view cell, int count, char split) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += cell;
    text += split;
  }
  while (!text.empty() && text.back() == split) text.pop_back();
  SetString(key, text, true);
}

// Counts the cells equal to the character, for example 3 for '1' in "10110". A missing key reads
// as an empty text and gives 0.
int PPManager::checkStrAryData(std::string_view key, char character) const {
  std::string text = GetString(key, "");
  return static_cast<int>(std::count(text.begin(), text.end(), character));
}

// Overwrites one character and keeps the length: index 2 with text "1" turns "0000" into "0010".
// Only the first character of the text is used, and an empty text is refused like a bad index.
bool PPManager::SetStringArrayPrefs(std::string_view key, int index, std::string_view text, bool autoSave) {
  std::string stored = GetString(key, "");
  if (index < 0 || index >= static_cast<int>(stored.size()) || text.empty()) {
    engine::Log::error(kChannel, "SetStringArrayPrefs: index " + std::to_string(index) + " outside \"" +
                                     std::string(key) + "\" (" + stored + ")");
    return false;
  }
  stored[static_cast<size_t>(index)] = text.front();
  SetString(key, stored, autoSave);
  return true;
}

std::string PPManager::getStringArrayData(std::string_view key, int index) const {
  std::string stored = GetString(key, "");
  // A missing key reads as an empty text, so every index is refused until the array has been
  // initialised.
  if (index < 0 || index >= static_cast<int>(stored.size())) {
    engine::Log::error(kChannel, "getStringArrayData: index " + std::to_string(index) + " outside \"" +
                                     std::string(key) + "\" (" + stored + ")");
    return "";
  }
  return stored.substr(static_cast<size_t>(index), 1);
}

// Looks only through the names PPKey lists, so a stored key that is not listed there is not found.
// The result keeps the order of that list.
std::vector<std::string> PPManager::GET_MULTIPLE_KEY(std::string_view target, bool matchStart) const {
  std::vector<std::string> keys;
  for (const std::string& name : PPKey::Names()) {
    // An empty target matches every name in both modes, which GET_ALL_KEY_DATA relies on.
    bool matches = matchStart ? name.starts_with(target) : name.find(target) != std::string::npos;
    bool present = HasKey(name);
    engine::Log::debug(kChannel, name + " HasKey == " + (present ? "True" : "False"));
    if (matches && present) keys.push_back(name);
  }
  engine::Log::debug(kChannel, "PlayerPrefs KeyCount >> " + std::to_string(keys.size()));
  return keys;
}

// The type to read is inferred from the start of the key's name, as the store is asked through a
// different getter for each type. Names with no known prefix are read as strings.
std::vector<std::string> PPManager::GET_MULTIPLE_KEY_DATA(const std::vector<std::string>& keys) const {
  std::vector<std::string> entries;
  for (const std::string& key : keys) {
    std::string value;
    if (key.starts_with("string")) {
      value = GetString(key, "");
    } else if (key.starts_with("int")) {
      value = std::to_string(GetInt(key, 0));
    } else if (key.starts_with("float")) {
      value = std::to_string(GetFloat(key, 0));
    } else {
      value = GetString(key, "");
    }
    std::string entry = "▼[ " + key + " ] Data ↓ \n" + value + "\n";
    engine::Log::debug(kChannel, "GET_MULTIPLE_KEY_DATA >> " + entry);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string PPManager::GET_ALL_KEY_DATA() const {
  std::vector<std::string> candidates = GET_MULTIPLE_KEY("", true);
  // Output order: int, float, string, then the remaining keys.
  std::vector<std::string> groups[4];
  for (const std::string& key : candidates) {
    if (key.starts_with("int_")) {
      groups[0].push_back(key);
    } else if (key.starts_with("float_")) {
      groups[1].push_back(key);
    } else if (key.starts_with("string_")) {
      groups[2].push_back(key);
    } else if (key.find("assetbundleversioncache") == std::string::npos) {
      // The exclusion reaches only keys without a typed prefix, since the earlier branches have
      // already taken the others.
      groups[3].push_back(key);
    }
  }
  std::string text;
  for (auto& group : groups) {
    std::sort(group.begin(), group.end());
    for (const std::string& entry : GET_MULTIPLE_KEY_DATA(group)) text += entry + "\n";
    // Written after empty groups as well, so the text has four dividers even when no key is
    // present.
    text += "====================\n";
  }
  engine::Log::debug(kChannel, "PPManager GetAllKeyData S");
  engine::Log::debug(kChannel, text);
  engine::Log::debug(kChannel, "PPManager GetAllKeyData E");
  return text;
}

}  // namespace game
