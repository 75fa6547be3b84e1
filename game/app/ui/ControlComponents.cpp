/*
 * Tells the component registry which controls exist and which template fields fill which members.
 * The button helpers build on each other: buttonFields passes the engine's own Button fields
 * through, elasticFields adds the press animation and soundingButtonFields adds the sound choice.
 * The registration function uses them for the three button types, and lists the members of the
 * other controls directly. The engine's Button has to be in the registry beforehand, because its
 * binding function is borrowed.
 */
#include "game/app/ui/ControlComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/app/ui/BtnMng.h"
#include "game/app/ui/BtnMngUI.h"
#include "game/app/ui/ButtonElastic.h"
#include "game/app/ui/GlobalTextLabel.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"
#include "game/app/ui/SliderEvent.h"
#include "game/app/ui/SwitchOnOff.h"
#include "game/app/ui/UIAtlasImage.h"
#include "game/app/ui/UIButton.h"
#include "game/audio/ButtonSound.h"

namespace game {

namespace {

using nlohmann::json;

// The template fields of the engine's Button, which every button of ours
// takes as well (its click bindings above all).
constexpr std::array<const char*, 8> kButtonFields{"interactable", "onClick",       "transition",    "targetGraphic",
                                                   "normalColor",  "pressedColor", "disabledColor", "fadeDuration"};

// A member of a base class as a member of T (Fields<T> takes T's own).
template <class T, class B, class M>
M T::*own(M B::*member) {
  // When T inherits a member, &T::member has the type of a pointer into the base class, and
  // Fields<T> would not take it as T's own. For a T that inherits _Time from ButtonElastic, the
  // cast turns float ButtonElastic::* into float T::*. T is given by the caller, while B and M are
  // deduced.
  return static_cast<M T::*>(member);
}

template <class T>
void buttonFields(engine::Fields<T>& f, const engine::ComponentType& button) {
  for (const char* name : kButtonFields) {
    // bindField and the name pointer are captured by value, so the binder needs neither the loop
    // variable nor the ComponentType later on. The pointer stays valid because it refers to a
    // string literal.
    f.custom(name, [bind = button.bindField, name](T& self, const json& value, engine::BindContext& context) {
      bool converted = false;
      // Counts as bound only if the base binder returns true and also reports the value as
      // converted.
      return bind(self, name, value, context, converted) && converted;
    });
  }
}

template <class T>
void elasticFields(engine::Fields<T>& f, const engine::ComponentType& button) {
  buttonFields(f, button);
  // The names stand in the order of the enum: None is 0 and ScaleA is 1.
  f.enumField("enButtonAnimation", own<T>(&T::enButtonAnimation), {"None", "ScaleA"});
  f.field("_ScaleButtonDown", own<T>(&T::_ScaleButtonDown));
  f.field("_ScaleButtonUp", own<T>(&T::_ScaleButtonUp));
  f.field("_Time", own<T>(&T::_Time));
}

// T must have oSoundName and mSoundName besides the elastic members; the sound names offered to
// templates come from ButtonSound, so they are not listed a second time here.
template <class T>
void soundingButtonFields(engine::Fields<T>& f, const engine::ComponentType& button) {
  elasticFields(f, button);
  f.field("oSoundName", own<T>(&T::oSoundName), ButtonSound::kSoundNaming);
  f.enumField("mSoundName", own<T>(&T::mSoundName), ButtonSound::SoundNameValues());
}

// Shared by both atlas components, which must each provide these members and the two naming
// constants. The template field "atlas" fills the member atlasPath; the other fields have their
// member's name.
template <class T>
void atlasFields(engine::Fields<T>& f) {
  f.field("atlas", own<T>(&T::atlasPath), T::kAtlasNaming);
  f.field("mCurrentSpriteIndex", own<T>(&T::mCurrentSpriteIndex));
  f.field("mSpriteName", own<T>(&T::mSpriteName), T::kSpriteNaming);
  f.field("AutoSetNativeSize", own<T>(&T::AutoSetNativeSize));
}

}  // namespace

void registerControlComponents(engine::ComponentRegistry& registry) {
  // Button binding: a button's click calls an operation by name on a target.
  registry.add<BtnMng>("BtnMng", [](engine::Fields<BtnMng>& f) {
    // Field and value names are matched against template text, so a renamed entry, even Parrent or
    // goFuncTartget, needs the same change in the templates that use it.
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
  registry.add<MainEventSystem>("MainEventSystem");
  registry.add<NotificationCenter>("NotificationCenter");
  // If Button is not registered yet, the three button types below are left out without a message,
  // so the order of registration matters.
  const engine::ComponentType* button = registry.find("Button");
  if (button) {
    // A copy, so that the add calls below may rearrange the registry's storage without affecting
    // the base type in use.
    const engine::ComponentType base = *button;
    // base is local to this block and captured by reference, so the setup lambda must run within
    // add; whatever lives longer has to be copied, as buttonFields does.
    registry.add<ButtonElastic>("ButtonElastic", [&](engine::Fields<ButtonElastic>& f) { elasticFields(f, base); });
    registry.add<UIButton>("UIButton", [&](engine::Fields<UIButton>& f) { soundingButtonFields(f, base); });
    registry.add<UIButtonWithoutText>("UIButtonWithoutText", [&](engine::Fields<UIButtonWithoutText>& f) {
      soundingButtonFields(f, base);
    });
  }
  registry.add<BtnMngUI>("BtnMngUI");
  registry.add<UIAtlasImage>("UIAtlasImage", atlasFields<UIAtlasImage>);
  registry.add<UIAtlasSprite>("UIAtlasSprite", atlasFields<UIAtlasSprite>);
  registry.add<SwitchOnOff>("SwitchOnOff", [](engine::Fields<SwitchOnOff>& f) {
    f.field("Image_On", &SwitchOnOff::Image_On);
    f.field("Image_Off", &SwitchOnOff::Image_Off);
    f.field("isOn", &SwitchOnOff::isOn);
    f.field("isFade", &SwitchOnOff::isFade);
    f.field("Interactabel", &SwitchOnOff::Interactabel);
    f.field("FadeTimer", &SwitchOnOff::FadeTimer);
  });
  registry.add<SliderEvent>("SliderEvent", [](engine::Fields<SliderEvent>& f) {
    f.field("UpdateEventRun", &SliderEvent::UpdateEventRun);
  });
  registry.add<SliderButtonLeftRight>("SliderButtonLeftRight", [](engine::Fields<SliderButtonLeftRight>& f) {
    f.field("ButtonLeft", &SliderButtonLeftRight::ButtonLeft);
    f.field("ButtonRight", &SliderButtonLeftRight::ButtonRight);
    f.field("mSlider", &SliderButtonLeftRight::mSlider);
  });
  registry.add<GlobalTextLabel>("GlobalTextLabel", [](engine::Fields<GlobalTextLabel>& f) {
    // The field name comes from the class's own constant, which keeps this registration in step
    // with other users of kKeyField.
    f.field(std::string(GlobalTextLabel::kKeyField), &GlobalTextLabel::key);
  });
}

}  // namespace game
