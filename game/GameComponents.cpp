#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/app/ui/BtnMng.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"

namespace game {

namespace {

void registerButtonBinding(engine::ComponentRegistry& registry) {
  registry.add<BtnMng>("BtnMng", [](engine::Fields<BtnMng>& f) {
    f.enumField("BtnType", &BtnMng::BtnType, {"OnClick", "OnPress"});
    f.field("bWait", &BtnMng::bWait);
    f.field("fWaitSecond", &BtnMng::fWaitSecond);
    f.enumField("BtnTarget", &BtnMng::BtnTarget,
                {"SelectObject", "FindObject", "ThisObject", "Parrent", "Tag_AppManager", "Tag_SceneManager",
                 "Tag_BgScript"});
    f.field("stFindPath", &BtnMng::stFindPath);
    f.field("goTarget", &BtnMng::goTarget);
    f.field("strFuncName", &BtnMng::strFuncName);
    f.enumField("DataType", &BtnMng::DataType,
                {"None", "Int", "Float", "String", "Bool", "SceneObject", "Array", "ObjectName"});
    f.field("Int_Argument", &BtnMng::Int_Argument);
    f.field("Float_Argument", &BtnMng::Float_Argument);
    f.field("String_Argument", &BtnMng::String_Argument);
    f.field("Bool_Argument", &BtnMng::Bool_Argument);
    f.field("strArr_Argument", &BtnMng::strArr_Argument);
    f.field("goFuncTartget", &BtnMng::goFuncTartget);
    f.field("bBtnActCommonFlg", &BtnMng::bBtnActCommonFlg);
  });
}

}  // namespace

void registerGameComponents(engine::ComponentRegistry& registry) {
  registerButtonBinding(registry);
  registry.add<MainEventSystem>("MainEventSystem");
  registry.add<NotificationCenter>("NotificationCenter");
}

}  // namespace game
