#pragma once
// Reading a template field that names a component by the path of the object
// that carries it ("/Canvas/Label" for a Label field); null clears it.
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

template <class C>
bool readComponentRef(engine::Ref<C>& out, const nlohmann::json& value, engine::BindContext& context) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  engine::GameObject* object = nullptr;
  if (!engine::convertField(value, object, context) || !object) return false;
  C* component = object->getComponent<C>();
  if (!component) return false;
  out = component;
  return true;
}

}  // namespace game
