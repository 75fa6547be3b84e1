#pragma once
// Two labels for one text: a main label, and a scrolling label used when
// the text is taller than the main label. Only the label holding the text
// is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

class uGUI_TextFieldAutoChange : public engine::Component {
 public:
  std::string_view typeName() const override { return "uGUI_TextFieldAutoChange"; }

  // Puts the text into the main label, or into the scrolling label when
  // the main label's height is smaller than the text needs, and shows that
  // label only. Needs both labels set.
  void TextFieldAutoChange(const std::string& text);
  // Shows or hides both labels.
  void ShowTextField(bool shown);

  engine::Ref<engine::Label> MainText;
  engine::Ref<engine::Label> ScrollText;
};

}  // namespace game
