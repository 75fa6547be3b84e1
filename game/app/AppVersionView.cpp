/*
 * Writes the platform's version into a label once, at scene start; an object without a label is
 * left alone.
 */
#include "game/app/AppVersionView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

namespace game {

void AppVersionView::start() {
  if (engine::Label* label = gameObject().getComponent<engine::Label>()) {
    label->setText("Version " + engine().platform().version());
  }
}

}  // namespace game
