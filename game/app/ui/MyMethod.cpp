/*
 * Static helpers that mostly look up the running engine and do nothing, or return null, without
 * one. Creation by path goes through instantiateLoaded, which loads the template and has uGUITools
 * copy it; the callers differ in the parent they give and in how they place the copy. The helpers
 * that destroy objects or switch them by tag end by releasing unused resources. The text helpers
 * decode UTF-8 first wherever single characters matter.
 */
#include "game/app/ui/MyMethod.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "game/app/ui/MyDataLoad.h"
#include "game/util/uGUITools.h"
#include "engine/ui/Utf8.h"

namespace game {

namespace {

engine::Engine* running() { return engine::Engine::current(); }

// The template at `path` made under `parent` (none: the scene's top); a
// missing template is one log line.
engine::GameObject* instantiateLoaded(std::string_view path, engine::GameObject* parent) {
  engine::Engine* e = running();
  if (!e) return nullptr;
  // The shared pointer keeps the template alive until the copy has been made.
  std::shared_ptr<const engine::Template> source = MyDataLoad::ResourcesLoad(path);
  if (!source) {
    engine::Log::error("ui", "no template at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return uGUITools::AddChildOriginal(*e, parent, *source);
}

}  // namespace

void MyMethod::ReleaseUnused() {
  if (engine::Engine* e = running()) e->resources().releaseUnused();
}

engine::GameObject* MyMethod::setInstantiate(std::string_view path) { return instantiateLoaded(path, nullptr); }

engine::GameObject* MyMethod::setInstantiate(const engine::Template& source) {
  engine::Engine* e = running();
  return e ? uGUITools::AddChildOriginal(*e, nullptr, source) : nullptr;
}

void MyMethod::setParrent(engine::GameObject& child, engine::GameObject& parent) {
  // Read before the move and written back after it, so a child at (10, 20, 0) has those same local
  // numbers under the new parent, whatever setParent does to them.
  engine::Vec3 position = child.localPosition();
  child.setParent(&parent, false);
  child.setLocalScale({1, 1, 1});
  child.setLocalPosition(position);
}

void MyMethod::setParrent(engine::GameObject& child, engine::GameObject& parent, engine::Vec3 scale,
                          engine::Vec3 position) {
  child.setParent(&parent, false);
  child.setLocalScale(scale);
  child.setLocalPosition(position);
}

engine::GameObject* MyMethod::setObj(std::string_view path, std::string_view tag) {
  engine::Engine* e = running();
  if (!e) return nullptr;
  // The parent is looked up before anything is made, so an unknown tag leaves no stray object at
  // the top of the scene.
  engine::GameObject* parent = e->findWithTag(tag);
  if (!parent) {
    engine::Log::error("ui", "no object with the tag \"" + std::string(tag) + "\" to hold \"" + std::string(path) + "\"");
    return nullptr;
  }
  engine::GameObject* object = setInstantiate(path);
  // Keeps the position the template gave the copy and only resets the scale, unlike
  // InstantiateObjReturn, which also moves it to 0.
  if (object) setParrent(*object, *parent);
  return object;
}

void MyMethod::InstantiateObj(std::string_view path, engine::GameObject& parent) { InstantiateObjReturn(path, parent); }

engine::GameObject* MyMethod::InstantiateObjReturn(std::string_view path, engine::GameObject& parent) {
  engine::GameObject* object = instantiateLoaded(path, &parent);
  if (!object) return nullptr;
  // Overwrites the position and scale that came with the template.
  object->setLocalPosition({0, 0, 0});
  object->setLocalScale({1, 1, 1});
  return object;
}

void MyMethod::setLocalScale(engine::GameObject& object, engine::Vec3 scale) { object.setLocalScale(scale); }

void MyMethod::setLocalPosition(engine::GameObject& object, engine::Vec3 position) { object.setLocalPosition(position); }

void MyMethod::setLocalRotate(engine::GameObject& object, float x, float y, float z) {
  // Written as a world rotation, so the angles are not relative to the parent's.
  object.setWorldRotation({x, y, z});
}

void MyMethod::SetActiveWithTag(std::string_view tag, bool on) {
  engine::Engine* e = running();
  if (!e) return;
  for (engine::GameObject* object : e->findAllWithTag(tag, true)) object->setActive(on);
  // Runs once after the whole loop, not per object, and also when no object had the tag.
  ReleaseUnused();
}

void MyMethod::setOnTag(std::string_view tag) { SetActiveWithTag(tag, true); }

void MyMethod::setOffTag(std::string_view tag) { SetActiveWithTag(tag, false); }

void MyMethod::setDestroyTag(std::string_view tag) {
  engine::Engine* e = running();
  if (!e) return;
  // The true argument takes in inactive objects, so hidden ones are destroyed as well.
  for (engine::GameObject* object : e->findAllWithTag(tag, true)) object->destroy();
  ReleaseUnused();
}

void MyMethod::setDestroyObj(engine::GameObject* object) {
  // A null object is accepted; the release below still runs.
  if (object) object->destroy();
  ReleaseUnused();
}

void MyMethod::setDestroyObj(std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (engine::Ref<engine::GameObject>& slot : objects) {
    if (engine::GameObject* object = slot.get()) object->destroy();
    // The slot is emptied but stays in the vector, so its size and the other indexes do not
    // change.
    slot.reset();
  }
  ReleaseUnused();
}

std::vector<engine::GameObject*> MyMethod::GetChildren(engine::GameObject* parent, bool includeInactive) {
  if (!parent) return {};
  // The second argument adds the parent itself; ExtendedObject::GetAllChilds passes false there.
  return parent->descendants(includeInactive, true);
}

void MyMethod::ctrlChild(engine::GameObject& parent, std::string_view childName, bool on) {
  engine::GameObject* child = parent.find(childName);
  if (!child) {
    engine::Log::error("ui", parent.path() + ": no child \"" + std::string(childName) + "\"");
    return;
  }
  child->setActive(on);
}

std::string MyMethod::GetObjectPath(const engine::GameObject& object) { return object.path(); }

std::optional<engine::Color> MyMethod::ColorRGBGet(std::string_view code) {
  if (code.empty()) {
    engine::Log::debug("ui", "No ColorCode : Return default color >> " + std::string(code));
    return engine::Color::white();
  }
  std::string text(code);
  // "ff8000" is parsed as "#ff8000". The mark goes before any code that lacks it, so a word such
  // as "red" reaches the parser as "#red".
  if (text.front() != '#') text.insert(text.begin(), '#');
  std::optional<engine::Color> color = engine::parseHtmlColor(text);
  if (!color) engine::Log::warning("ui", "Don't Change ColorCode >> " + std::string(code));
  return color;
}

double MyMethod::ToHalfAdjust(double value, int digits) {
  double scale = std::pow(10.0, digits);
  // 0.125 with 2 digits gives 12.5, then 13, then 0.13; -0.125 gives -0.13. Negative digits round
  // to the left of the point: 1234 with -2 gives 1200.
  return std::round(value * scale) / scale;
}

std::string MyMethod::StringBuilder(std::string_view text, int count) {
  std::string out;
  // Must precede the cast below, which would turn a negative count into a huge size. "ab" with 3
  // gives "ababab", with 0 an empty string.
  if (count <= 0) return out;
  out.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string MyMethod::StringChangeArray(std::string_view text, int index, char32_t character) {
  std::u32string chars = engine::decodeUtf8(text);
  // The sign is tested before the cast, so -1 cannot pass as a large index. In a text of 3
  // characters the valid indexes are 0 to 2.
  if (index < 0 || static_cast<size_t>(index) >= chars.size()) return std::string(text);
  chars[static_cast<size_t>(index)] = character;
  // The result can differ in byte length from the input: putting 'e' in place of a two-byte 'é'
  // makes it one byte shorter.
  return engine::encodeUtf8(chars);
}

int MyMethod::CheckStrAryData(std::string_view text, char32_t character) {
  std::u32string chars = engine::decodeUtf8(text);
  // Counting decoded characters lets a multi-byte one match as a single unit; an empty text gives
  // 0.
  return static_cast<int>(std::count(chars.begin(), chars.end(), character));
}

}  // namespace game
