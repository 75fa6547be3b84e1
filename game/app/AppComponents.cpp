/*
 * Ties the component names used in templates to their classes and tells the binder which fields
 * template data may set. Simple fields are bound by member pointer, enums through a list of names,
 * and the mask list of FadeMng through its own reader. Types registered without a field function
 * take no values from templates here.
 */
#include "game/app/AppComponents.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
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
#include "game/app/SceneControllerFields.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/SceneMainManager.h"

namespace game {

namespace {

using nlohmann::json;

// The order matters: readMaskList casts the converted number straight to FadeMask, so each name
// must stand at the position of its enum value.
const std::vector<std::string> kMaskNames{"Plain", "Horizontal", "Radial"};

template <class T>
void fadeFields(engine::Fields<T>& f) {
  // The member belongs to Fade; the cast turns its pointer into one for T, so that FadeMng can
  // share this function.
  f.field("cutoutRange", static_cast<float T::*>(&Fade::cutoutRange));
}

bool readMaskList(FadeMng& fade, const json& value, engine::BindContext& context) {
  if (!value.is_array()) return false;
  // Entries are gathered in a local list first, so one bad entry rejects the whole value and
  // leaves MaskTexture as it was. An empty array is accepted and clears the list.
  std::vector<FadeMask> masks;
  for (const json& entry : value) {
    int raw = 0;
    if (!engine::convertEnumField(entry, raw, kMaskNames, context)) return false;
    masks.push_back(static_cast<FadeMask>(raw));
  }
  fade.MaskTexture = std::move(masks);
  return true;
}

}  // namespace

void registerAppComponents(engine::ComponentRegistry& registry) {
  registry.add<AppManager>("AppManager", [](engine::Fields<AppManager>& f) {
    f.field("iPlayingChap", &AppManager::iPlayingChap);
    f.field("iPlayingStg", &AppManager::iPlayingStg);
  });
  registry.add<PPManager>("PPManager");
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

}  // namespace game
