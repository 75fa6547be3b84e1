/*
 * Maps template field names to members for four effect components. Each add call pairs a type name
 * with a function that lists the fields; From and To of uGUI_Alpha go through a checked
 * conversion, the rest are bound straight to a member. The strings are the keys templates use, so
 * they must stay as they are when a member is renamed.
 */
#include "game/effects/EffectComponents.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonNumbers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/TouchEffect.h"
#include "game/effects/uGUI_Alpha.h"
#include "game/effects/uGUI_EffectCanvas.h"

namespace game {

void registerEffectComponents(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  registry.add<EffectManager>("EffectManager", [](engine::Fields<EffectManager>& f) {
    // The object whose component implements EffectHost.
    f.field("GC_GameManager", &EffectManager::GC_GameManager);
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
    // One loop serves both bytes through a pointer to member. slot copies that pointer, so the
    // lambda does not depend on the local array.
    for (const auto& [key, field] : bytes) {
      f.custom(key, [slot = field](uGUI_Alpha& self, const json& value, engine::BindContext&) {
        auto number = value.is_number_integer() ? engine::jsonInt(value) : std::nullopt;
        // Checked before the cast, which would wrap silently: 256 would become 0 and -1 would
        // become 255. A fraction such as 1.5 or a text is refused too, since only JSON integers
        // are read.
        if (!number || *number < 0 || *number > 255) return false;
        self.*slot = static_cast<uint8_t>(*number);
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
}

}  // namespace game
