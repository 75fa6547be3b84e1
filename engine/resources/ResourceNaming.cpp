/*
 * Checks that the text a component holds names something the pack really has. The naming turns the
 * text into a path, and its kind decides whether a file or a sprite inside an atlas is looked up.
 * The lookup hands any problem back as text; the check made for a component adds the template
 * file, object and field to it, logs it, and keeps the answer in the scene.
 */
#include "engine/resources/ResourceNaming.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateSource.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "resources";

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "no picture "X" in the pack (no .png or .svg file)", or nothing when the
// file exists.
std::optional<std::string> fileProblem(ResourceStore& store, std::string_view path, ResourceKind kind,
                                       std::string_view word) {
  // This comes before locate, which would log a refused path itself; here the refusal is returned
  // to the caller as text instead.
  if (auto refused = resourcePathProblem(path)) {
    return "the name " + quoteResourcePath(path) + " is refused: " + *refused;
  }
  if (store.locate(path, kind)) return std::nullopt;
  return "no " + std::string(word) + " " + quoted(path) + " in the pack (no " +
         std::string(resourceExtensionList(kind)) + " file)";
}

std::optional<std::string> atlasSpriteProblem(ResourceStore& store, std::string_view atlas, std::string_view sprite) {
  // Testing for the file first turns a missing atlas into a returned problem; going straight to
  // loadAtlas would write the store's own missing line.
  if (auto problem = fileProblem(store, atlas, ResourceKind::Atlas, "atlas")) return problem;
  std::shared_ptr<const SpriteAtlas> loaded = store.loadAtlas(atlas);
  if (!loaded) return "the atlas " + quoted(atlas) + " did not load";
  if (loaded->find(sprite)) return std::nullopt;
  return "the atlas " + quoted(atlas) + " has no sprite " + quoted(sprite);
}

// The template or scene file the object was made from: the nearest record
// up its parents ("" for an object that code made).
std::string sourceFileOf(const GameObject& object) {
  // The walk starts at the object itself, so a record on a nested object wins over the one on its
  // root.
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (const auto* source = at->getComponent<TemplateSource>()) return source->templatePath() + ".json";
  }
  return {};
}

}  // namespace

std::optional<std::string> namedResourceProblem(ResourceStore& store, const ResourceNaming& naming,
                                                std::string_view name, std::string_view atlas) {
  if (name.empty()) return std::nullopt;
  // The prefix goes on before any "#" is looked for, so for a picture it lands on the atlas part
  // of "atlas#sprite".
  const std::string path = naming.pathOf(name);
  switch (naming.kind) {
    case NamedKind::Picture: {
      // "atlas#sprite" names one sprite of an atlas, as the store reads it.
      const size_t hash = path.find('#');
      if (hash == std::string::npos) return fileProblem(store, path, ResourceKind::Sprite, "picture");
      // The first "#" splits: "Gallery/art_thumb#thumbnail01" looks up "thumbnail01" in
      // "Gallery/art_thumb". Both views point into the local path, which outlives the call.
      return atlasSpriteProblem(store, std::string_view(path).substr(0, hash), std::string_view(path).substr(hash + 1));
    }
    case NamedKind::Atlas: return fileProblem(store, path, ResourceKind::Atlas, "atlas");
    case NamedKind::AtlasSprite:
      if (atlas.empty()) return std::nullopt;  // no atlas, nothing the name could be looked up in
      // For this kind the path is the sprite's name inside the atlas, not a file.
      return atlasSpriteProblem(store, atlas, path);
    case NamedKind::Sound: return fileProblem(store, path, ResourceKind::Clip, "sound");
    case NamedKind::Template: return fileProblem(store, path, ResourceKind::Template, "template");
  }
  return std::nullopt;
}

bool checkNamedResource(const Component& asking, std::string_view field, const ResourceNaming& naming,
                        std::string_view name, std::string_view atlas) {
  if (name.empty()) return true;
  const GameObject& object = asking.gameObject();
  Scene* scene = object.scene();
  // The key holds what decides the answer: kind, full path and atlas. Sound "ok" with prefix "SE/"
  // gives "named 3:SE/ok". The field and the component are left out, so two components naming the
  // same resource share one lookup and one error line.
  const std::string key = "named " + std::to_string(static_cast<int>(naming.kind)) + ":" + naming.pathOf(name) +
                          (atlas.empty() ? "" : " in " + std::string(atlas));
  // An object without a scene has nowhere to remember the answer, so it is checked, and a problem
  // logged, on every call.
  if (scene) {
    if (std::optional<bool> known = scene->rememberedCheck(key)) return *known;
  }
  std::optional<std::string> problem = namedResourceProblem(object.engine().resources(), naming, name, atlas);
  if (scene) scene->rememberCheck(key, !problem);
  if (!problem) return true;
  const std::string file = sourceFileOf(object);
  Log::error(kChannel, (file.empty() ? "" : file + ": ") + object.path() + ": " + std::string(asking.typeName()) +
                           " " + std::string(field) + ": " + *problem);
  return false;
}

}  // namespace engine
