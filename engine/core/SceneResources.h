#pragma once
// Loading through the engine's resource store with the result held by the
// scene of the object that asks (Scene::holdResource): the first call in a
// scene reads the file, later ones in the same scene neither read nor
// probe it, however often unused resources are released in between.
#include <memory>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {

class GameObject;

// The template at `path` (null, with the store's log line, when it does
// not load). Objects outside any scene load without holding.
std::shared_ptr<const Template> loadTemplateHeldByScene(GameObject& asking, std::string_view path);

// The picture at `path`, or null without a log line when there is no such
// file: for pictures that content may leave out (a portrait's eye frames).
std::shared_ptr<const Sprite> findSpriteHeldByScene(GameObject& asking, std::string_view path);

}  // namespace engine
