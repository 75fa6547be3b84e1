#pragma once
// The typed facade over the persistent key-value store, with operations on
// string arrays (texts of one-character cells). A long-lived single object:
// the first becomes the instance and survives scene changes, later ones
// destroy their own object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class PrefsStore;
}

namespace game {

class PPManager : public engine::Component {
 public:
  static PPManager* instance() { return instance_; }
  static void resetInstance() { instance_ = nullptr; }

  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value, bool autoSave = false);
  void SetFloat(std::string_view key, float value, bool autoSave = false);
  void SetString(std::string_view key, std::string_view value, bool autoSave = false);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetBool(std::string_view key, bool value);
  bool GetBool(std::string_view key) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  void SAVE();
  void DELETE_ALL();
  void DELETE_KEY(std::string_view key);

  void InitStringArray(std::string_view key, std::string_view cell, int count, bool autoSave);
  void InitStringArraySplit(std::string_view key, std::string_view cell, int count, char split);
  int checkStrAryData(std::string_view key, char character) const;
  // False (and the text unchanged) when the index lies outside the text.
  bool SetStringArrayPrefs(std::string_view key, int index, std::string_view text, bool autoSave);
  std::string getStringArrayData(std::string_view key, int index) const;

  std::string GET_ALL_KEY_DATA() const;
  std::vector<std::string> GET_MULTIPLE_KEY(std::string_view target, bool startsWith) const;
  std::vector<std::string> GET_MULTIPLE_KEY_DATA(const std::vector<std::string>& keys) const;

  std::string_view typeName() const override { return "PPManager"; }
  void awake() override;
  void onDestroy() override;

 private:
  engine::PrefsStore& store() const;
  static inline PPManager* instance_ = nullptr;
};

}  // namespace game
