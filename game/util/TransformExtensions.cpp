/*
 * Looks objects up by path and fades them through an AlphaGroup. The fade with a start value sets
 * that alpha and hands over to the shorter one, which starts the tween and ties onDone to it.
 */
#include "game/util/TransformExtensions.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AlphaGroup.h"

namespace game::util {

engine::GameObject* FindChild(engine::GameObject& object, std::string_view path) {
  if (path.empty()) return &object;
  return object.find(path);
}

engine::GameObject* FindSameLevel(engine::GameObject& object, std::string_view path) {
  engine::GameObject* parent = object.parent();
  // An empty path gives the parent itself here, not the object.
  return parent ? FindChild(*parent, path) : nullptr;
}

engine::Ref<engine::Tween> DOFade(engine::GameObject& object, float from, float to, float seconds,
                                  std::function<void()> onDone) {
  engine::AlphaGroup* group = object.getComponent<engine::AlphaGroup>();
  if (!group) group = object.addComponent<engine::AlphaGroup>();
  group->setAlpha(from);
  return DOFade(object, to, seconds, std::move(onDone));
}

engine::Ref<engine::Tween> DOFade(engine::GameObject& object, float to, float seconds, std::function<void()> onDone) {
  if (!object.getComponent<engine::AlphaGroup>()) object.addComponent<engine::AlphaGroup>();
  engine::Ref<engine::Tween> tween = object.engine().tweens().alpha(object, to, seconds);
  // When no tween comes back, onDone is dropped without being called, and the caller gets the
  // empty reference.
  if (engine::Tween* t = tween.get(); t && onDone) t->onComplete(std::move(onDone));
  return tween;
}

}  // namespace game::util
