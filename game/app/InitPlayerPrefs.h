#pragma once
// The first-run initialiser: writes a default for a key only when the key
// is absent, flushes, and notes it in the diagnostic log. The game's own
// first run writes nothing: every catalogued key takes its default where it
// is read.
#include <string_view>

namespace game {

class PPManager;

class InitPlayerPrefs {
 public:
  explicit InitPlayerPrefs(PPManager& prefs) : prefs_(prefs) {}

  void InitPPKey(std::string_view key, int value);
  void InitPPKey(std::string_view key, float value);
  void InitPPKey(std::string_view key, std::string_view value);
  void InitPPKey(std::string_view key, const char* value) { InitPPKey(key, std::string_view(value)); }
  void InitPPKey(std::string_view key, std::string_view cell, int count);
  void InitPPKey(std::string_view key, std::string_view cell, int count, char split);
  void InitPPKey(std::string_view key, bool value);

  bool CheckDataType(std::string_view key, std::string_view typeName) const;
  void LoadInitPlayerPrefsALLData() {}
  // The hook for migrating keys between versions; nothing to migrate yet.
  void UpDatePlayerPrefs() {}

 private:
  PPManager& prefs_;
};

}  // namespace game
