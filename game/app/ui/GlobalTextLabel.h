#pragma once
// Fills the label on its object with the common text of `key` from the
// language tables "Common_Popup" and "Common_Button" when it wakes, so
// that no screen carries its words in a template. A key that neither table
// holds logs one line and leaves the label as the template wrote it; when a
// table is missing, only the table's line (once per scene) is written.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class GlobalTextLabel : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "GlobalTextLabel";
  std::string_view typeName() const override { return kTypeName; }
  // The template field that holds the key.
  static constexpr std::string_view kKeyField = "key";

  std::string key;

  void awake() override;
  // Sets the label again (after a change of language).
  void Refresh();
};

}  // namespace game
