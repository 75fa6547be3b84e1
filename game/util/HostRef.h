#pragma once
// A weak reference to the component that serves a host interface. A lower
// room of game/ declares what it needs of a higher one as an interface (the
// items' ItemHost, for one); a component of the higher room implements it,
// and the lower room holds that component through a HostRef. In a template
// the field names the object that carries the host, as a Ref<C> field does.
//
// The reference is weak like engine::Ref: it reads as empty from the moment
// the host's component is destroyed.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

template <class Host>
class HostRef {
 public:
  HostRef() = default;

  Host* get() const { return dynamic_cast<Host*>(component_.get()); }
  Host* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Holds the object's first component that implements Host; false, and
  // empty, when the object carries none.
  bool bind(engine::GameObject* object) {
    component_.reset();
    Host* host = object ? object->getComponent<Host>() : nullptr;
    if (host) component_ = dynamic_cast<engine::Component*>(host);
    return host != nullptr;
  }
  void reset() { component_.reset(); }

 private:
  engine::Ref<engine::Component> component_;
};

// Template binding: the path of the object carrying the host; null clears
// the field. False when that object carries no host.
template <class Host>
bool convertField(const nlohmann::json& value, HostRef<Host>& out, engine::BindContext& context) {
  engine::GameObject* object = nullptr;
  if (!engine::convertField(value, object, context)) return false;
  if (!object) {
    out.reset();
    return true;
  }
  return out.bind(object);
}

}  // namespace game
