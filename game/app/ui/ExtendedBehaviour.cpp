/*
 * Gives derived scene components their shared helpers. The text and visibility helpers go through
 * NamedChild, which logs a missing child, so a wrong name shows up in the log and changes nothing
 * on screen. The callback part keeps four separate lists, one per parameter type, which are filled
 * by AddEventCallback, fired by the Invoke methods and emptied on destruction.
 */
#include "game/app/ui/ExtendedBehaviour.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalData.h"
#include "game/scenario/CSVMethod.h"

namespace game {

CsvGrid ExtendedBehaviour::LoadCSV(std::string_view name, bool skipFirstLine) const {
  // Folder and name are joined as they are, so any separator between them must already be part of
  // one of the two.
  std::string path(GlobalData::CsvFolderFor(GlobalData::AppLanguage));
  path += name;
  return CSVMethod::CSVLoad(path, skipFirstLine, false);
}

engine::GameObject* ExtendedBehaviour::NamedChild(engine::GameObject& parent, std::string_view childName) const {
  engine::GameObject* child = parent.find(childName);
  if (!child) engine::Log::error("ui", parent.path() + ": no child \"" + std::string(childName) + "\"");
  return child;
}

void ExtendedBehaviour::TextData_SetLabel(std::string_view childName, std::string_view text) {
  TextData_SetLabel(gameObject(), childName, text);
}

void ExtendedBehaviour::TextData_SetLabel(engine::GameObject& parent, std::string_view childName,
                                          std::string_view text) {
  engine::GameObject* child = NamedChild(parent, childName);
  // NamedChild has already logged the missing child, so only a missing label needs its own
  // message.
  if (!child) return;
  auto* label = child->getComponent<engine::Label>();
  if (!label) {
    engine::Log::error("ui", child->path() + ": no label to show a text on");
    return;
  }
  label->setText(CSVMethod::_TextReplacement(text, "@"));
}

void ExtendedBehaviour::Object_Enable(std::string_view childName, bool on) { Object_Enable(gameObject(), childName, on); }

void ExtendedBehaviour::Object_Enable(engine::GameObject& parent, std::string_view childName, bool on) {
  if (engine::GameObject* child = NamedChild(parent, childName)) child->setActive(on);
}

// The length test leaves short values alone: 0.5 has the text "0.5", 3 characters, and is returned
// unchanged. 0.125 has 5 characters and becomes 12.5, then 12, then 0.12, while 0.375 becomes
// 37.5, then 38, then 0.38.
float ExtendedBehaviour::setMarumeProccese(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value);
  if (result.ptr - text <= 3) return value;
  // nearbyint rounds ties to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

void ExtendedBehaviour::AddEventCallback(Callback handler, bool deleteOld) {
  // This also drops the empty handler the list starts with. New handlers go to the end, so they
  // run in the order they were added.
  if (deleteOld) Evcallbacks.clear();
  Evcallbacks.push_back(std::move(handler));
}

void ExtendedBehaviour::AddEventCallback(BoolCallback handler, bool deleteOld) {
  if (deleteOld) Evcallbacks_Bool.clear();
  Evcallbacks_Bool.push_back(std::move(handler));
}

void ExtendedBehaviour::AddEventCallback(IntCallback handler, bool deleteOld) {
  if (deleteOld) Evcallbacks_Int.clear();
  Evcallbacks_Int.push_back(std::move(handler));
}

void ExtendedBehaviour::AddEventCallback(StringCallback handler, bool deleteOld) {
  if (deleteOld) Evcallbacks_String.clear();
  Evcallbacks_String.push_back(std::move(handler));
}

void ExtendedBehaviour::Delete_ALLEvcallbacks() {
  Delete_Evcallbacks();
  Delete_Evcallbacks_Bool();
  Delete_Evcallbacks_Int();
  Delete_Evcallbacks_String();
}

void ExtendedBehaviour::Invoke_Evcallbacks() {
  // The copy lives for the whole loop. A handler removed by an earlier one therefore still runs
  // this time, and one added meanwhile waits for the next firing.
  for (const Callback& handler : std::vector<Callback>(Evcallbacks)) {
    // An empty std::function would throw std::bad_function_call when called, so it is skipped.
    if (handler) handler();
  }
}

void ExtendedBehaviour::Invoke_Evcallbacks_Bool(bool value) {
  for (const BoolCallback& handler : std::vector<BoolCallback>(Evcallbacks_Bool)) {
    if (handler) handler(value);
  }
}

void ExtendedBehaviour::Invoke_Evcallbacks_Int(int value) {
  for (const IntCallback& handler : std::vector<IntCallback>(Evcallbacks_Int)) {
    if (handler) handler(value);
  }
}

void ExtendedBehaviour::Invoke_Evcallbacks_String(const std::string& value) {
  for (const StringCallback& handler : std::vector<StringCallback>(Evcallbacks_String)) {
    if (handler) handler(value);
  }
}

// Derived classes can't override this and clean up in _OnDestroy instead; firing a list from there
// no longer reaches the handlers added before.
void ExtendedBehaviour::onDestroy() {
  Delete_ALLEvcallbacks();
  _OnDestroy();
}

}  // namespace game
