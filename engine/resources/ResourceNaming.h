#pragma once
// How a text field of a component names a resource of the pack: what kind
// of file the text resolves to, and what the component puts before it (a
// button's sound "ok" is the clip "SE/ok"). Components give the naming
// when they register the field (Fields::field with a naming) and use the
// same value when they load, so that the linter checks a template's names
// with the resolution the game itself uses.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class ResourceStore;

enum class NamedKind {
  Picture,      // a whole picture ("bg/bg04/bg04") or one sprite of an atlas ("Gallery/art_thumb#thumbnail01")
  Atlas,        // a sprite atlas
  AtlasSprite,  // a sprite of the atlas that another field of the component names
  Sound,        // a sound clip
  Template,     // a template
};

struct ResourceNaming {
  NamedKind kind = NamedKind::Picture;
  std::string_view prefix{};      // put before the text to make the resource path
  std::string_view atlasField{};  // AtlasSprite: the field that names the atlas

  std::string pathOf(std::string_view name) const { return std::string(prefix) + std::string(name); }
};

// What is wrong with `name` as a resource named this way, or nothing when it
// resolves to a file of the pack (and, for a sprite of an atlas, to a sprite
// that atlas has). `atlas` is the atlas path of an AtlasSprite. Asks the
// file system without writing the store's own "missing" line.
std::optional<std::string> namedResourceProblem(ResourceStore& store, const ResourceNaming& naming,
                                                std::string_view name, std::string_view atlas = {});

// For a component being placed: checks a name that its template wrote
// (`field` is the field's name). A name that resolves to nothing is one
// error line, "FILE: OBJECT: TYPE FIELD: what", naming the template or
// scene file the object came from, the object's path and the problem, once
// per name in each scene (the scene remembers every name checked, so a
// name is looked up once per scene). Returns whether the name resolves.
bool checkNamedResource(const Component& asking, std::string_view field, const ResourceNaming& naming,
                        std::string_view name, std::string_view atlas = {});

}  // namespace engine
