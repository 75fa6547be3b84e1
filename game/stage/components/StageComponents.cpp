/*
 * Ties the stage's small components to the names that templates use, and states which fields a
 * template may set on them. SubViewController binds two references directly, while
 * ObjEnableEvent's two event lists pass through a reader of their own. That reader builds the list
 * aside and hands it over at the end, so the component never holds a half-read list.
 */
#include "game/stage/components/StageComponents.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/stage/components/ClickDetector.h"
#include "game/stage/components/CommonMenuMnager.h"
#include "game/stage/components/DestoryObj.h"
#include "game/stage/components/ObjEnableEvent.h"
#include "game/stage/components/SitenkirikaeManager.h"
#include "game/stage/components/SubViewController.h"
#include "game/stage/components/TapControl.h"
#include "game/stage/components/startFade.h"

namespace game {

namespace {

using nlohmann::json;

// [{"target": path, "message": name, "arg": value}, ...]; the target
// defaults to the component's own object, the argument to the event's
// value. A faulty entry is logged and left out.
bool readEventBindings(std::vector<ObjEnableEvent::Binding>& out, ObjEnableEvent& self, std::string_view field,
                       const json& value, engine::BindContext& context) {
  // Anything but an array is refused as a whole, and `out` keeps what it held. Faulty entries
  // inside an array are dropped one by one, and the result is still true.
  if (!value.is_array()) return false;
  std::vector<ObjEnableEvent::Binding> bindings;
  for (size_t i = 0; i < value.size(); ++i) {
    const json& entry = value[i];
    // The index counts from 0 over the raw array, so the second entry is reported as "binding 1"
    // even when the first was dropped.
    const std::string where = "binding " + std::to_string(i) + ": ";
    if (!entry.is_object() || !entry.contains("message") || !entry["message"].is_string()) {
      context.fail(field, where + "needs a \"message\" text");
      continue;
    }
    ObjEnableEvent::Binding b;
    b.message = entry["message"].get<std::string>();
    // Set before the optional target is read: an entry with only a "message" goes to the object
    // that carries the component.
    b.target = &self.gameObject();
    if (entry.contains("target") && !engine::convertField(entry["target"], b.target, context)) {
      context.fail(field, where + "no object at target " + entry["target"].dump());
      continue;
    }
    if (entry.contains("arg")) {
      engine::MessageArg arg;
      if (!engine::convertField(entry["arg"], arg, context)) {
        context.fail(field, where + "argument " + entry["arg"].dump() + " is not a message argument");
        continue;
      }
      b.arg = std::move(arg);
    }
    bindings.push_back(std::move(b));
  }
  // Replaces the earlier list instead of adding to it. Three entries with a faulty second one
  // leave two bindings, in their JSON order.
  out = std::move(bindings);
  return true;
}

void registerObjEnableEvent(engine::ComponentRegistry& registry) {
  registry.add<ObjEnableEvent>("ObjEnableEvent", [](engine::Fields<ObjEnableEvent>& f) {
    // Both lists share one reader; the field name is passed along only so that a logged fault
    // tells which list it came from.
    f.custom("EnableEvent", [](ObjEnableEvent& self, const json& value, engine::BindContext& context) {
      return readEventBindings(self.EnableBindings, self, "EnableEvent", value, context);
    });
    f.custom("DisableEvent", [](ObjEnableEvent& self, const json& value, engine::BindContext& context) {
      return readEventBindings(self.DisableBindings, self, "DisableEvent", value, context);
    });
  });
}

}  // namespace

void registerStageComponents(engine::ComponentRegistry& registry) {
  registry.add<SitenkirikaeManager>("SitenkirikaeManager");
  registry.add<TapControl>("TapControl");
  registry.add<CommonMenuMnager>("CommonMenuMnager");
  registry.add<SubViewController>("SubViewController", [](engine::Fields<SubViewController>& f) {
    f.field("BackgroundImage", &SubViewController::BackgroundImage);
    f.field("currentActive", &SubViewController::currentActive);
  });
  registry.add<startFade>("startFade");
  registry.add<ClickDetector>("ClickDetector");
  registerObjEnableEvent(registry);
  registry.add<DestoryObj>("DestoryObj");
}

}  // namespace game
