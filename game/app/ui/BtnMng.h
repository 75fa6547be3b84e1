#pragma once
// A button binding: a tap on this object delivers the named message
// `strFuncName`, with one typed argument, to a target found by a rule.
// While a delivery is under way (`bBtnActCommonFlg`, kept for `fWaitSecond`
// when `bWait` is set) further taps are dropped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/app/ui/BtnData.h"
#include "game/app/ui/WaitBehaviour.h"

namespace game {

class BtnMng : public WaitBehaviour, public engine::PointerHandler {
 public:
  using EnumBtnType = BtnData::EnumBtnType;
  using EnumBtnTarget = BtnData::EnumBtnTarget;
  using EnumBtnDataType = BtnData::EnumBtnDataType;

  std::string_view typeName() const override { return "BtnMng"; }

  EnumBtnType BtnType = EnumBtnType::OnClick;
  bool bWait = false;
  float fWaitSecond = 0.5f;
  EnumBtnTarget BtnTarget = EnumBtnTarget::SelectObject;
  std::string stFindPath;
  engine::Ref<engine::GameObject> goTarget;
  std::string strFuncName;
  EnumBtnDataType DataType = EnumBtnDataType::None;
  int Int_Argument = 0;
  float Float_Argument = 0;
  std::string String_Argument;
  bool Bool_Argument = false;
  std::vector<std::string> strArr_Argument;
  engine::Ref<engine::GameObject> goFuncTartget;
  bool bBtnActCommonFlg = false;

  // Each sets its value and makes it the message argument.
  void Argument_Int(int value);
  void Argument_Float(float value);
  void Argument_String(std::string value);
  void Argument_Bool(bool value);
  void Argument_strArr(std::vector<std::string> value);
  EnumBtnDataType Get_DataType() const { return DataType; }

  // Clears every value argument except the one of `type` (all of them for
  // None, ObjectName and SceneObject); `goFuncTartget` is kept.
  void ResetAllArgumentData(EnumBtnDataType type);

  // The taps as the input module reports them: OnClick buttons act on a
  // complete tap, OnPress buttons when the finger goes down.
  void OnPointerClick();
  void OnPointerDown();

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerClick(const engine::PointerEvent& event) override;

  // The message argument for the current DataType.
  engine::MessageArg MessageArgument() const;
  // The target by BtnTarget, looked up now (nullptr when there is none).
  engine::GameObject* FindTarget();

 protected:
  // A deactivated button loses its pending delivery; it must be ready again
  // when it comes back.
  void onDisable() override;

 private:
  void Act();
  void Deliver(const engine::Ref<engine::GameObject>& target);
};

}  // namespace game
