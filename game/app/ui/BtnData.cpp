/*
 * Turns the tag-based button targets into tag strings; targets found in other ways give an empty
 * one.
 */
#include "game/app/ui/BtnData.h"

namespace game {

std::string_view BtnData::GetCustomWithTag(EnumBtnTarget target) {
  switch (target) {
    case EnumBtnTarget::Tag_AppManager: return "AppManager";
    case EnumBtnTarget::Tag_SceneManager: return "SceneManager";
    case EnumBtnTarget::Tag_BgScript: return "BgScript";
    default: return "";
  }
}

}  // namespace game
