#pragma once
// Making objects from templates. The copy is built detached, its fields are
// bound once the whole tree exists, and then it is placed under `parent`
// (or as a root of the active scene), which runs awake and enable for every
// object of the tree: a component's awake sees every field of the tree set.
//
// The root of the copy is named "name(Clone)"; its descendants, nested
// templates included, keep their names. The root carries a TemplateSource
// record naming the template.
#include <string_view>

namespace engine {

class Engine;
class GameObject;
class Template;

// Nullptr when the template is a scene file or nothing could be made (the
// fault was logged).
GameObject* instantiate(Engine& engine, const Template& source, GameObject* parent = nullptr);
// Loads the template through the engine's resource store first; a missing
// or malformed template yields nullptr.
GameObject* instantiate(Engine& engine, std::string_view templatePath, GameObject* parent = nullptr);
// Another copy of an object made from a template (a template's instance, a
// nested template's root or a scene file's root), built again from its
// source as authored, not from its current state, and named
// original.name() + "(Clone)". Nullptr, with one log line, for an object
// that no template made.
GameObject* instantiateCopy(Engine& engine, const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
