#pragma once
// The vocabulary of button bindings: when a button acts, how it finds its
// target and which argument goes with its message.
#include <string_view>

namespace game {

class BtnData {
 public:
  enum class EnumBtnType { OnClick = 0, OnPress = 1 };
  enum class EnumBtnTarget {
    SelectObject = 0,
    FindObject = 1,
    ThisObject = 2,
    Parrent = 3,
    Tag_AppManager = 4,
    Tag_SceneManager = 5,
    Tag_BgScript = 6,
  };
  enum class EnumBtnDataType { None = 0, Int = 1, Float = 2, String = 3, Bool = 4, SceneObject = 5, Array = 6, ObjectName = 7 };

  // The tag of the three tag targets; "" for any other value.
  static std::string_view GetCustomWithTag(EnumBtnTarget target);
};

}  // namespace game
