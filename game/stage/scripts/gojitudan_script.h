#pragma once
// The side story "a-1", One Year Later: the next autumn's lantern festival,
// told in one talk over the festival street and the lake shore, with no
// exploration. The end of "s1" whites the screen out; while it is white the
// interface layers and the portraits go and the last picture of the lantern
// walk on the lake ("Effect/event63") takes their place; once it is
// uncovered, a tap anywhere on it returns to the title.
//
// Rows may also put up "Effect/event36_1" as the stage's event object
// ("event36"), show its picture ("event36_1") and send it behind the
// portraits ("delete_event36_1"), so that a picture can stand in front of
// the talk and then become its backdrop.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class gojitudan_script : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "gojitudan_script";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  static constexpr std::string_view kEvent36Template = "Effect/event36_1";
  static constexpr std::string_view kEvent36Child = "event36_1";
  static constexpr std::string_view kLastPicture = "Effect/event63";
  static constexpr std::string_view kLastPictureTap = "tap";
  static constexpr float kWhiteFadeSeconds = 2.0f;
  static constexpr float kTitleFadeSeconds = 0.8f;

  // The event object of "event36" and the last picture, while they exist.
  engine::Ref<engine::GameObject> goEvent36_1;
  engine::Ref<engine::GameObject> goEvent63;

  void vir_Start() override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;

 private:
  void makeEvent36();
  void showEvent36Picture(bool shown);
  // What the white-out covers: the talk and its interface go, the last
  // picture comes.
  void showLastPicture();
  // Once the white has lifted, a tap on the last picture leads home.
  void armLastPictureTap();
};

}  // namespace game
