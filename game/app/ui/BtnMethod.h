#pragma once
// Sets button bindings up from code. A button object without a BtnMng gets
// one.
#include <string>
#include <string_view>
#include <vector>

#include "game/app/ui/BtnData.h"

namespace engine {
class GameObject;
}

namespace game {

class BtnMng;

class BtnMethod {
 public:
  // FindObject keeps the path, SelectObject the object; every other target
  // clears both.
  static void SetBtnTarget(engine::GameObject& button, BtnData::EnumBtnTarget target,
                           engine::GameObject* selectObject = nullptr, std::string_view findPath = {});

  // The operation, its argument and the delay (`waitTime` > 0 delays).
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, int argument, float waitTime = 0);
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, float argument, float waitTime = 0);
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, std::string argument,
                             float waitTime = 0);
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, const char* argument,
                             float waitTime = 0);
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, bool argument, float waitTime = 0);
  static void SetBtnFunction(engine::GameObject& button, std::string_view name, std::vector<std::string> argument,
                             float waitTime = 0);

 private:
  static BtnMng& Binding(engine::GameObject& button);
  static void SetFunctionAndWait(BtnMng& mng, std::string_view name, float waitTime);
};

}  // namespace game
