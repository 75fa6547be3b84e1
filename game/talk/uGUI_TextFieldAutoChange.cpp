/*
 * Chooses between two labels by laying the text out in the main one first and measuring it there.
 */
#include "game/talk/uGUI_TextFieldAutoChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace game {

void uGUI_TextFieldAutoChange::TextFieldAutoChange(const std::string& text) {
  if (!MainText || !ScrollText) {
    engine::Log::error("ui", "uGUI_TextFieldAutoChange ::: MainText and ScrollText must both be set on " +
                                 gameObject().path());
    return;
  }
  ShowTextField(false);
  // The text must be in MainText before preferredHeight is read below.
  MainText->setText(text);
  ScrollText->setText("");
  engine::Label* holder = MainText.get();
  // The comparison is strict, so text exactly as tall as the main label stays in it.
  if (MainText->gameObject().size().y < MainText->preferredHeight()) {
    ScrollText->setText(text);
    MainText->setText("");
    holder = ScrollText.get();
  }
  holder->gameObject().setActive(true);
}

void uGUI_TextFieldAutoChange::ShowTextField(bool shown) {
  if (MainText) MainText->gameObject().setActive(shown);
  if (ScrollText) ScrollText->gameObject().setActive(shown);
}

}  // namespace game
