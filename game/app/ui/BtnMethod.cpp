/*
 * Fills in a button's BtnMng from code, so that a later tap knows which object to message and what
 * to send. Target setup and function setup both fetch or add the BtnMng first, so they work in
 * either order and on an object that has none yet. Each function overload stores its typed
 * argument through BtnMng, which also switches DataType, then leaves the name and delay to one
 * shared step.
 */
#include "game/app/ui/BtnMethod.h"

#include "engine/core/GameObject.h"
#include "game/app/ui/BtnMng.h"

namespace game {

BtnMng& BtnMethod::Binding(engine::GameObject& button) {
  if (BtnMng* mng = button.getComponent<BtnMng>()) return *mng;
  return *button.addComponent<BtnMng>();
}

void BtnMethod::SetBtnTarget(engine::GameObject& button, BtnData::EnumBtnTarget target,
                             engine::GameObject* selectObject, std::string_view findPath) {
  BtnMng& mng = Binding(button);
  mng.BtnTarget = target;
  // FindObject and SelectObject each leave the other's field as it was; BtnMng::FindTarget reads
  // only the field that belongs to the current BtnTarget.
  switch (target) {
    case BtnData::EnumBtnTarget::FindObject: mng.stFindPath = std::string(findPath); break;
    case BtnData::EnumBtnTarget::SelectObject: mng.goTarget = selectObject; break;
    default:
      mng.goTarget.reset();
      mng.stFindPath.clear();
      break;
  }
}

void BtnMethod::SetFunctionAndWait(BtnMng& mng, std::string_view name, float waitTime) {
  mng.strFuncName = std::string(name);
  // Zero and negative times mean no delay: -1 gives bWait false and fWaitSecond 0, while 0.5 gives
  // true and 0.5.
  mng.bWait = waitTime > 0;
  mng.fWaitSecond = waitTime > 0 ? waitTime : 0;
}

void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, int argument, float waitTime) {
  BtnMng& mng = Binding(button);
  mng.Argument_Int(argument);
  SetFunctionAndWait(mng, name, waitTime);
}

void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, float argument, float waitTime) {
  BtnMng& mng = Binding(button);
  mng.Argument_Float(argument);
  SetFunctionAndWait(mng, name, waitTime);
}

void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, std::string argument,
                               float waitTime) {
  BtnMng& mng = Binding(button);
  mng.Argument_String(std::move(argument));
  SetFunctionAndWait(mng, name, waitTime);
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and beats the one to std::string. The pointer must not be null, because a
// std::string is built from it.
void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, const char* argument,
                               float waitTime) {
  SetBtnFunction(button, name, std::string(argument), waitTime);
}

void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, bool argument, float waitTime) {
  BtnMng& mng = Binding(button);
  mng.Argument_Bool(argument);
  SetFunctionAndWait(mng, name, waitTime);
}

void BtnMethod::SetBtnFunction(engine::GameObject& button, std::string_view name, std::vector<std::string> argument,
                               float waitTime) {
  BtnMng& mng = Binding(button);
  mng.Argument_strArr(std::move(argument));
  SetFunctionAndWait(mng, name, waitTime);
}

}  // namespace game
