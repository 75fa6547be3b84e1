/*
 * Keeps a code text in step with a row of digit pictures and calls the stage's Unlock once the
 * text matches. start gives each wheel a tap action that carries its index. tapWheel works out the
 * next digit from the picture on show, so picture and text change together on every tap.
 */
#include "game/stage/scripts/bg23_Zoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/Stg_4_2.h"

namespace game {

namespace {

constexpr int kDigits = 10;

}  // namespace

void bg23_Zoom::start() {
  // One index serves both the wheel list and the two texts, so their lengths must agree. On a
  // mismatch no wheel gets a tap action and the dial stays inert.
  if (ListNumberSprite.size() != kDigits || ListNumberObject.size() != mCurrentString.size() ||
      mCorrectString.size() != mCurrentString.size()) {
    engine::Log::error("dial", "bg23_Zoom: needs ten digit pictures and one wheel per digit of the code, got " +
                                   std::to_string(ListNumberSprite.size()) + " pictures and " +
                                   std::to_string(ListNumberObject.size()) + " wheels");
    return;
  }
  for (size_t index = 0; index < ListNumberObject.size(); ++index) {
    kit::setOnlyAction(ListNumberObject[index].get(), [this, index] { tapWheel(static_cast<int>(index)); });
  }
}

int bg23_Zoom::shownDigit(engine::GameObject& wheel) const {
  engine::Image* image = wheel.getComponent<engine::Image>();
  if (!image) return -1;
  auto it = std::find(ListNumberSprite.begin(), ListNumberSprite.end(), image->spritePath);
  return it == ListNumberSprite.end() ? -1 : static_cast<int>(it - ListNumberSprite.begin());
}

void bg23_Zoom::tapWheel(int index) {
  // The size checks are repeated because this method is public and the lists can be changed after
  // start.
  if (isUnlock || index < 0 || index >= static_cast<int>(ListNumberObject.size()) ||
      ListNumberSprite.size() != kDigits || mCurrentString.size() != ListNumberObject.size()) {
    return;
  }
  engine::GameObject* wheel = ListNumberObject[index].get();
  engine::Image* image = wheel ? wheel->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  kit::playSE("dial");
  // A picture not in the list counts as before 0, so the wheel shows 0.
  const int next = (shownDigit(*wheel) + 1) % kDigits;
  // A wheel showing 2 gives (2 + 1) % 10 = 3, so at index 0 the text "0000" becomes "3000"; one
  // showing 9 gives 0.
  image->setSpritePath(ListNumberSprite[next]);
  mCurrentString[index] = static_cast<char>('0' + next);
  if (mCurrentString != mCorrectString) return;
  // Set before the stage is looked up, so the dial locks its digits even when no Stg_4_2 is found.
  isUnlock = true;
  engine::GameObject* scene = engine().findWithTag("SceneManager");
  if (Stg_4_2* stage = scene ? scene->getComponent<Stg_4_2>() : nullptr) stage->Unlock();
}

}  // namespace game
