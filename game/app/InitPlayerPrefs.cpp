/*
 * Gives a key its starting value when the store has none, then notes the result in the debug log.
 * The overloads follow one pattern and differ in the PPManager call that writes; the argument
 * types choose between them. A key that exists keeps its value and logs nothing.
 */
#include "game/app/InitPlayerPrefs.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/PPManager.h"

namespace game {

namespace {

void note(std::string_view kind, std::string_view key, const std::string& value) {
  engine::Log::debug("prefs", std::string(kind) + " >> KeyName[ " + std::string(key) + " ] Value[ " + value + " ]");
}

}  // namespace

void InitPlayerPrefs::InitPPKey(std::string_view key, int value) {
  if (prefs_.HasKey(key)) return;
  prefs_.SetInt(key, value, true);
  // The value is read back from the store, so the note shows what a later read will get and not
  // just what was passed in.
  note("InitPPKey_Int", key, std::to_string(prefs_.GetInt(key)));
}

void InitPlayerPrefs::InitPPKey(std::string_view key, float value) {
  if (prefs_.HasKey(key)) return;
  prefs_.SetFloat(key, value, true);
  note("InitPPKey_Float", key, std::to_string(prefs_.GetFloat(key)));
}

void InitPlayerPrefs::InitPPKey(std::string_view key, std::string_view value) {
  if (prefs_.HasKey(key)) return;
  prefs_.SetString(key, value, true);
  note("InitPPKey_String", key, prefs_.GetString(key));
}

void InitPlayerPrefs::InitPPKey(std::string_view key, std::string_view cell, int count) {
  // Only the key's presence is tested: an array stored earlier keeps its length even when count is
  // different.
  if (prefs_.HasKey(key)) return;
  prefs_.InitStringArray(key, cell, count, true);
  note("InitPPKey_StringArray", key, prefs_.GetString(key));
}

void InitPlayerPrefs::InitPPKey(std::string_view key, std::string_view cell, int count, char split) {
  if (prefs_.HasKey(key)) return;
  prefs_.InitStringArraySplit(key, cell, count, split);
  note("InitPPKey_StringArraySplit", key, prefs_.GetString(key));
}

// A string literal would convert to bool in preference to string_view, so the const char* overload
// in the header is what keeps text defaults from landing here.
void InitPlayerPrefs::InitPPKey(std::string_view key, bool value) {
  if (prefs_.HasKey(key)) return;
  prefs_.SetBool(key, value);
  note("InitPPKey_Bool", key, prefs_.GetBool(key) ? "True" : "False");
}

bool InitPlayerPrefs::CheckDataType(std::string_view key, std::string_view typeName) const {
  // Looks for typeName anywhere in the key's name; the stored value is not examined. For "int",
  // the key "int_review_popup" passes and "string_playedStage" is logged and refused.
  if (key.find(typeName) != std::string_view::npos) return true;
  engine::Log::debug("prefs", "INIT ERROR : PPkey Different DataType >> KeyName [ " + std::string(key) + " ]");
  return false;
}

}  // namespace game
