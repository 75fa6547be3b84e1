/*
 * Turns a pointer event into one named message to another object. The event is first matched
 * against BtnType, then Act finds the target and either delivers at once or after a wait, and
 * Deliver sends strFuncName with the argument picked by DataType. bBtnActCommonFlg is held from
 * Act until Deliver ends, and is also released when there is nothing to send or the button is
 * disabled.
 */
#include "game/app/ui/BtnMng.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void BtnMng::Argument_Int(int value) {
  Int_Argument = value;
  DataType = EnumBtnDataType::Int;
}

void BtnMng::Argument_Float(float value) {
  Float_Argument = value;
  DataType = EnumBtnDataType::Float;
}

void BtnMng::Argument_String(std::string value) {
  String_Argument = std::move(value);
  DataType = EnumBtnDataType::String;
}

void BtnMng::Argument_Bool(bool value) {
  Bool_Argument = value;
  DataType = EnumBtnDataType::Bool;
}

void BtnMng::Argument_strArr(std::vector<std::string> value) {
  strArr_Argument = std::move(value);
  DataType = EnumBtnDataType::Array;
}

// DataType itself stays as it is: after a reset with None while DataType is Int, MessageArgument
// still yields an int, now 0.
void BtnMng::ResetAllArgumentData(EnumBtnDataType type) {
  if (type != EnumBtnDataType::Int) Int_Argument = 0;
  if (type != EnumBtnDataType::Float) Float_Argument = 0;
  if (type != EnumBtnDataType::String) String_Argument.clear();
  if (type != EnumBtnDataType::Bool) Bool_Argument = false;
  if (type != EnumBtnDataType::Array) strArr_Argument.clear();
}

void BtnMng::OnPointerClick() {
  if (BtnType != EnumBtnType::OnClick) return;
  engine::Log::debug("ui", "OnPointerClick called.");
  Act();
}

void BtnMng::OnPointerDown() {
  if (BtnType != EnumBtnType::OnPress) return;
  engine::Log::debug("ui", "OnPointerDown called.");
  Act();
}

void BtnMng::onPointerDown(const engine::PointerEvent&) { OnPointerDown(); }
void BtnMng::onPointerClick(const engine::PointerEvent&) { OnPointerClick(); }

engine::GameObject* BtnMng::FindTarget() {
  switch (BtnTarget) {
    case EnumBtnTarget::SelectObject: return goTarget.get();
    case EnumBtnTarget::FindObject: return stFindPath.empty() ? nullptr : engine().find(stFindPath);
    case EnumBtnTarget::ThisObject: return &gameObject();
    case EnumBtnTarget::Parrent: return gameObject().parent();
    case EnumBtnTarget::Tag_AppManager:
    case EnumBtnTarget::Tag_SceneManager:
    case EnumBtnTarget::Tag_BgScript: return engine().findWithTag(BtnData::GetCustomWithTag(BtnTarget));
  }
  // Reached only when BtnTarget holds a value outside the cases above; Act then treats it as no
  // target.
  return nullptr;
}

// Read at delivery and not at the tap, so an argument changed during the wait is sent with its new
// value.
engine::MessageArg BtnMng::MessageArgument() const {
  switch (DataType) {
    case EnumBtnDataType::None: return {};
    case EnumBtnDataType::Int: return Int_Argument;
    case EnumBtnDataType::Float: return Float_Argument;
    case EnumBtnDataType::String: return String_Argument;
    case EnumBtnDataType::Bool: return Bool_Argument;
    case EnumBtnDataType::SceneObject: return goFuncTartget;
    case EnumBtnDataType::Array: return strArr_Argument;
    case EnumBtnDataType::ObjectName: return gameObject().name();
  }
  return {};
}

void BtnMng::Act() {
  if (bBtnActCommonFlg) return;
  bBtnActCommonFlg = true;
  engine::GameObject* target = FindTarget();
  // Looked-up targets are noted in goTarget, even when the lookup gave none. SelectObject is left
  // out because there goTarget is the input.
  if (BtnTarget != EnumBtnTarget::SelectObject) goTarget = target;
  if (!target || strFuncName.empty()) {
    // The flag has to be released on this way out too, or later taps would be dropped until the
    // button is disabled.
    bBtnActCommonFlg = false;
    return;
  }
  // The wait may outlast the target, so a Ref is captured instead of the raw pointer; Deliver then
  // sees null for a destroyed object.
  engine::Ref<engine::GameObject> ref(target);
  if (bWait) {
    Wait(fWaitSecond, [this, ref] { Deliver(ref); });
  } else {
    Deliver(ref);
  }
}

void BtnMng::Deliver(const engine::Ref<engine::GameObject>& target) {
  if (engine::GameObject* object = target.get()) {
    engine().send(*object, strFuncName, MessageArgument());
  } else {
    engine::Log::warning("ui", "button " + gameObject().path() + ": the target of \"" + strFuncName +
                                   "\" was destroyed before the delivery");
  }
  // Cleared after the send, so a tap on this button raised from inside the receiver is still
  // dropped.
  bBtnActCommonFlg = false;
}

void BtnMng::onDisable() { bBtnActCommonFlg = false; }

}  // namespace game
