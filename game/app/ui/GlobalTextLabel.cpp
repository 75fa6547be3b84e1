/*
 * Waking and Refresh take the same route: find the label, have the tables set up for the scene,
 * then look the key up and write its text. Every early return leaves the label's text untouched.
 */
#include "game/app/ui/GlobalTextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalText.h"

namespace game {

void GlobalTextLabel::awake() { Refresh(); }

void GlobalTextLabel::Refresh() {
  engine::Label* label = gameObject().getComponent<engine::Label>();
  if (!label || key.empty()) {
    engine::Log::error("ui", gameObject().path() + ": a common text needs a Label and a key");
    return;
  }
  // Comes before Has and Loaded, so that both answer for tables already asked for.
  GlobalText::InitDictionary_DictText_Commons(gameObject().scene());
  if (!GlobalText::Has(key)) {
    // Without a table the line about the table has said it.
    if (!GlobalText::Loaded()) return;
    engine::Log::error("ui", gameObject().path() + ": no common text \"" + key +
                                 "\" in Common_Popup or Common_Button");
    return;
  }
  label->setText(GlobalText::Get_Common(key));
}

}  // namespace game
