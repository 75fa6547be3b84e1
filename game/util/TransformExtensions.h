#pragma once
// Finding objects by path from an object or from its parent, and fading an
// object's alpha group.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Tween;
}

namespace game::util {

// The object at `path` below `object` ("" gives the object itself).
engine::GameObject* FindChild(engine::GameObject& object, std::string_view path);
template <class C>
C* FindChild(engine::GameObject& object, std::string_view path) {
  engine::GameObject* found = FindChild(object, path);
  return found ? found->getComponent<C>() : nullptr;
}
// The same, looked up from the object's parent (none for a root).
engine::GameObject* FindSameLevel(engine::GameObject& object, std::string_view path);

// Gives the object an alpha group when it has none, sets its alpha to
// `from`, tweens it to `to` over the seconds and then calls `onDone`.
engine::Ref<engine::Tween> DOFade(engine::GameObject& object, float from, float to, float seconds,
                                  std::function<void()> onDone = {});
// The same from the present alpha.
engine::Ref<engine::Tween> DOFade(engine::GameObject& object, float to, float seconds, std::function<void()> onDone = {});

}  // namespace game::util
