#include "game/GameComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdComponents.h"
#include "game/app/AppManager.h"
#include "game/app/AppVersionView.h"
#include "game/app/Fade.h"
#include "game/app/FadeImage.h"
#include "game/app/FadeMng.h"
#include "game/app/InitScene.h"
#include "game/app/LoadingIndicator.h"
#include "game/app/PPManager.h"
#include "game/app/QualityManager.h"
#include "game/app/SM_Load.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/SceneMainManager.h"
#include "game/app/ui/BtnMng.h"
#include "game/app/ui/ControlComponents.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/app/ui/NotificationCenter.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ButtonSound.h"
#include "game/audio/UIPlaySound.h"
#include "game/effects/EffectManager.h"
#include "game/effects/TouchEffect.h"
#include "game/effects/uGUI_Alpha.h"
#include "game/effects/uGUI_EffectCanvas.h"
#include "game/effects/widgets/WidgetComponents.h"
#include "game/items/ItemComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/stage/scripts/StageScripts.h"
#include "game/stage/components/StageComponents.h"
#include "game/stage/gameover/GameOverComponents.h"
#include "game/stage/hints/HintSkipComponents.h"
#include "game/talk/CircleOutline.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/GameCharaBlink.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponent.h"
#include "game/talk/UIText.h"
#include "game/talk/uGUI_Text.h"
#include "game/talk/uGUI_TextFieldAutoChange.h"

namespace game {

namespace {

using nlohmann::json;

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

// "C_PosPanel": {"Panel_GameUIlMiddle": path, "go_Popup": path,
//                "Panel_GameUIlBottom": path, "Panel_GameUIlTop": path}
bool readPosPanel(SceneMainManager::PosPanel& out, const json& value, engine::BindContext& context) {
  if (!value.is_object()) return false;
  SceneMainManager::PosPanel panels = out;
  const std::pair<const char*, engine::Ref<engine::GameObject> SceneMainManager::PosPanel::*> slots[] = {
      {"Panel_GameUIlMiddle", &SceneMainManager::PosPanel::Panel_GameUIlMiddle},
      {"go_Popup", &SceneMainManager::PosPanel::go_Popup},
      {"Panel_GameUIlBottom", &SceneMainManager::PosPanel::Panel_GameUIlBottom},
      {"Panel_GameUIlTop", &SceneMainManager::PosPanel::Panel_GameUIlTop},
  };
  for (const auto& [key, slot] : slots) {
    if (value.contains(key) && !engine::convertField(value[key], panels.*slot, context)) return false;
  }
  for (const auto& [key, entry] : value.items()) {
    bool known = false;
    for (const auto& slot : slots) known = known || key == slot.first;
    if (!known) return false;
  }
  out = panels;
  return true;
}

template <class T>
void sceneControllerFields(engine::Fields<T>& f) {
  f.custom("C_PosPanel", [](T& self, const json& value, engine::BindContext& context) {
    return readPosPanel(self.C_PosPanel, value, context);
  });
}

const std::vector<std::string> kMaskNames{"Plain", "Horizontal", "Radial"};

template <class T>
void fadeFields(engine::Fields<T>& f) {
  f.field("cutoutRange", static_cast<float T::*>(&Fade::cutoutRange));
}

bool readMaskList(FadeMng& fade, const json& value, engine::BindContext& context) {
  if (!value.is_array()) return false;
  std::vector<FadeMask> masks;
  for (const json& entry : value) {
    int raw = 0;
    if (!engine::convertEnumField(entry, raw, kMaskNames, context)) return false;
    masks.push_back(static_cast<FadeMask>(raw));
  }
  fade.MaskTexture = std::move(masks);
  return true;
}

void registerAppFlow(engine::ComponentRegistry& registry) {
  registry.add<AppManager>("AppManager", [](engine::Fields<AppManager>& f) {
    f.field("iPlayingChap", &AppManager::iPlayingChap);
    f.field("iPlayingStg", &AppManager::iPlayingStg);
  });
  registry.add<PPManager>("PPManager");
  registry.add<AudioManager>("AudioManager", [](engine::Fields<AudioManager>& f) {
    f.field("CommonBGMName", &AudioManager::CommonBGMName);
  });
  registry.add<QualityManager>("QualityManager", [](engine::Fields<QualityManager>& f) {
    f.field("AutoDisplaySetting", &QualityManager::AutoDisplaySetting);
  });
  registry.add<InitScene>("InitScene");
  registry.add<SceneLoadManager>("SceneLoadManager", [](engine::Fields<SceneLoadManager>& f) {
    f.field("C_FadeMng", &SceneLoadManager::C_FadeMng);
  });
  registry.add<Fade>("Fade", fadeFields<Fade>);
  registry.add<FadeMng>("FadeMng", [](engine::Fields<FadeMng>& f) {
    fadeFields(f);
    f.custom("MaskTexture", readMaskList);
  });
  registry.add<FadeImage>("FadeImage", [](engine::Fields<FadeImage>& f) {
    f.enumField("maskTexture", &FadeImage::maskTexture, kMaskNames);
    f.field("color", &FadeImage::color);
    f.field("rayBlock", &FadeImage::rayBlock);
  });
  registry.add<SceneMainManager>("SceneMainManager", sceneControllerFields<SceneMainManager>);
  registry.add<SM_Load>("SM_Load", sceneControllerFields<SM_Load>);
  registry.add<LoadingIndicator>("LoadingIndicator", [](engine::Fields<LoadingIndicator>& f) {
    f.field("_DefaultIsShow", &LoadingIndicator::_DefaultIsShow);
    f.field("goIndicator", &LoadingIndicator::goIndicator);
  });
  registry.add<AppVersionView>("AppVersionView");
}

void registerButtonSounds(engine::ComponentRegistry& registry) {
  registry.add<ButtonSound>("ButtonSound", [](engine::Fields<ButtonSound>& f) {
    f.field("oSoundName", &ButtonSound::oSoundName);
    f.enumField("mSoundName", &ButtonSound::mSoundName, ButtonSound::SoundNameValues());
  });
  registry.add<UIPlaySound>("UIPlaySound", [](engine::Fields<UIPlaySound>& f) {
    f.field("oSoundName", &UIPlaySound::oSoundName);
    f.enumField("mSoundName", &UIPlaySound::mSoundName, ButtonSound::SoundNameValues());
  });
}

}  // namespace

void registerGameComponents(engine::ComponentRegistry& registry) {
  registerButtonBinding(registry);
  registry.add<MainEventSystem>("MainEventSystem");
  registry.add<NotificationCenter>("NotificationCenter");
  registerAppFlow(registry);
  registerButtonSounds(registry);
  registerControlComponents(registry);
  registerScreenComponents(registry);

  // Typewriter and text helpers.
  registry.add<TypeTextComponent>("TypeTextComponent", [](engine::Fields<TypeTextComponent>& f) {
    f.field("_defaultSpeed", &TypeTextComponent::_defaultSpeed);
    f.field("label", &TypeTextComponent::label);
  });
  registry.addDerived<UIText>("UIText", "Label");
  // A label whose text a dictionary would fill; nothing fills it here.
  registry.addDerived<engine::Label>("UITextFromDictionary", "Label");
  registry.add<uGUI_Text>("uGUI_Text");
  registry.add<uGUI_TextFieldAutoChange>("uGUI_TextFieldAutoChange", [](engine::Fields<uGUI_TextFieldAutoChange>& f) {
    f.field("MainText", &uGUI_TextFieldAutoChange::MainText);
    f.field("ScrollText", &uGUI_TextFieldAutoChange::ScrollText);
  });
  registry.add<CircleOutline>("CircleOutline", [](engine::Fields<CircleOutline>& f) {
    f.field("effectColor", &CircleOutline::effectColor);
    f.field("effectDistance", &CircleOutline::effectDistance);
  });

  // Screen effects.
  registry.add<EffectManager>("EffectManager", [](engine::Fields<EffectManager>& f) {
    // The object whose component implements EffectHost.
    f.custom("GC_GameManager", [](EffectManager& self, const json& value, engine::BindContext& context) {
      engine::GameObject* object = nullptr;
      if (!engine::convertField(value, object, context) || !object) return false;
      for (engine::Component* c : object->components()) {
        if (dynamic_cast<EffectHost*>(c)) {
          self.GC_GameManager = c;
          return true;
        }
      }
      return false;
    });
    f.field("fmAll", &EffectManager::fmAll);
    f.field("fmFront", &EffectManager::fmFront);
    f.field("fmUnder", &EffectManager::fmUnder);
    f.field("goPopUp", &EffectManager::goPopUp);
    f.field("goCameraMain", &EffectManager::goCameraMain);
  });
  registry.add<uGUI_Alpha>("uGUI_Alpha", [](engine::Fields<uGUI_Alpha>& f) {
    f.field("ugui_img", &uGUI_Alpha::ugui_img);
    f.field("AutoPlay", &uGUI_Alpha::AutoPlay);
    const std::pair<const char*, uint8_t uGUI_Alpha::*> bytes[] = {{"From", &uGUI_Alpha::From}, {"To", &uGUI_Alpha::To}};
    for (const auto& [key, field] : bytes) {
      f.custom(key, [slot = field](uGUI_Alpha& self, const json& value, engine::BindContext&) {
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255) return false;
        self.*slot = static_cast<uint8_t>(value.get<int>());
        return true;
      });
    }
    f.field("fadeValue", &uGUI_Alpha::fadeValue);
    f.field("goTarget", &uGUI_Alpha::goTarget);
    f.field("stFunctionName", &uGUI_Alpha::stFunctionName);
    f.field("EndDestroyFlg", &uGUI_Alpha::EndDestroyFlg);
  });
  registry.add<uGUI_EffectCanvas>("uGUI_EffectCanvas", [](engine::Fields<uGUI_EffectCanvas>& f) {
    f.field("Alpha", &uGUI_EffectCanvas::Alpha);
  });
  registry.add<TouchEffect>("TouchEffect", [](engine::Fields<TouchEffect>& f) {
    f.field("tapEffect", &TouchEffect::tapEffect);
  });

  // Game scene: the scene controller and the talk engine.
  registry.add<SM_Game>("SM_Game", [](engine::Fields<SM_Game>& f) {
    sceneControllerFields(f);
    f.field("goHeaderMask", &SM_Game::goHeaderMask);
    f.field("goGameForMask", &SM_Game::goGameForMask);
    f.field("goRayBloack", &SM_Game::goRayBloack);
    f.field("goTalkUI", &SM_Game::goTalkUI);
    f.field("goEXP", &SM_Game::goEXP);
    f.field("goEXPhide", &SM_Game::goEXPhide);
    f.field("GC_EventManager", &SM_Game::GC_EventManager);
  });
  registry.add<TalkManager>("TalkManager", [](engine::Fields<TalkManager>& f) {
    f.field("goMove", &TalkManager::goMove);
    f.field("goTalkUI", &TalkManager::goTalkUI);
    f.field("goItemUI", &TalkManager::goItemUI);
    f.field("text", &TalkManager::text);
    f.fieldOf("goSkipBtn", [](TalkManager& t) -> auto& { return t.autoSkip().goSkipBtn; });
    f.fieldOf("goAdSkipBtn", [](TalkManager& t) -> auto& { return t.autoSkip().goAdSkipBtn; });
    f.fieldOf("bAutoReturn", [](TalkManager& t) -> auto& { return t.autoSkip().bAutoReturn; });
    f.fieldOf("goMoveMenu", [](TalkManager& t) -> auto& { return t.moveMenu().goMoveMenu; });
    // The speaker cues: portrait slots, name plate and labels.
    f.fieldOf("goChara1", [](TalkManager& t) -> auto& { return t.portraits().goChara1; });
    f.fieldOf("goChara2", [](TalkManager& t) -> auto& { return t.portraits().goChara2; });
    f.fieldOf("w_goChara1", [](TalkManager& t) -> auto& { return t.portraits().w_goChara1; });
    f.fieldOf("w_goChara2", [](TalkManager& t) -> auto& { return t.portraits().w_goChara2; });
    f.fieldOf("goNamePlate", [](TalkManager& t) -> auto& { return t.portraits().goNamePlate; });
    f.fieldOf("txNameLabel", [](TalkManager& t) -> auto& { return t.portraits().txNameLabel; });
    f.fieldOf("txFullLabel", [](TalkManager& t) -> auto& { return t.portraits().txFullLabel; });
  });
  registry.add<GameCharaBlink>("GameCharaBlink");
  registry.add<EventImageManager>("EventImageManager", [](engine::Fields<EventImageManager>& f) {
    f.field("goEventMain", &EventImageManager::goEventMain);
  });
  registerStageComponents(registry);
  registerItemComponents(registry);
  registerHintSkipComponents(registry);
  registerServiceComponents(registry);
  registerWidgetComponents(registry);
  registerAdComponents(registry);
  registerGameOverComponents(registry);
  registerStageScriptComponents(registry);
  registerStageScripts(StageScriptRegistry::instance());
}

}  // namespace game
