#pragma once
// Helpers for creating, placing, showing and destroying scene objects, and a
// few text and number helpers. They act on the running engine
// (engine::Engine::current()).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class MyMethod {
 public:
  // --- creating and placing ---
  // A copy of the template at the resource path, as a root of the active
  // scene (nullptr, logged, when there is no template there).
  static engine::GameObject* setInstantiate(std::string_view path);
  static engine::GameObject* setInstantiate(const engine::Template& source);
  // Puts the child under the parent keeping its local position, scale 1.
  static void setParrent(engine::GameObject& child, engine::GameObject& parent);
  static void setParrent(engine::GameObject& child, engine::GameObject& parent, engine::Vec3 scale,
                         engine::Vec3 position);
  // The template under the first object with the tag (nullptr, logged, when
  // no object carries the tag).
  static engine::GameObject* setObj(std::string_view path, std::string_view tag);
  // The template under the parent at local position 0 and scale 1.
  static void InstantiateObj(std::string_view path, engine::GameObject& parent);
  static engine::GameObject* InstantiateObjReturn(std::string_view path, engine::GameObject& parent);

  static void setLocalScale(engine::GameObject& object, engine::Vec3 scale);
  static void setLocalPosition(engine::GameObject& object, engine::Vec3 position);
  // Rotation in canvas space from three angles in degrees.
  static void setLocalRotate(engine::GameObject& object, float x, float y, float z);

  // --- showing, hiding, destroying ---
  // Show or hide every object with the tag (inactive ones included, or
  // showing could never find them), then release unused resources.
  static void setOnTag(std::string_view tag);
  static void setOffTag(std::string_view tag);
  static void setDestroyTag(std::string_view tag);
  static void setDestroyObj(engine::GameObject* object);
  // Destroys each object and empties its slot.
  static void setDestroyObj(std::vector<engine::Ref<engine::GameObject>>& objects);
  // The parent and all its descendants; empty for a missing parent.
  static std::vector<engine::GameObject*> GetChildren(engine::GameObject* parent, bool includeInactive);
  static void ctrlChild(engine::GameObject& parent, std::string_view childName, bool on);
  // "/" + the names from the root down to the object.
  static std::string GetObjectPath(const engine::GameObject& object);

  // --- values ---
  // The colour of an HTML colour code ("#" added when missing); opaque white
  // for an empty code; nullopt for an unreadable one (the caller keeps its
  // colour).
  static std::optional<engine::Color> ColorRGBGet(std::string_view code);
  // Rounds half away from zero to `digits` decimals.
  static double ToHalfAdjust(double value, int digits);
  static std::string StringBuilder(std::string_view text, int count);
  // Characters are counted as code points. An index outside the text leaves
  // it unchanged.
  static std::string StringChangeArray(std::string_view text, int index, char32_t character);
  static int CheckStrAryData(std::string_view text, char32_t character);
  // The public member names a type lists (T::PublicMemberNames()).
  template <class T>
  static std::vector<std::string> GetMembersValue() {
    return T::PublicMemberNames();
  }

 private:
  static void ReleaseUnused();
  static void SetActiveWithTag(std::string_view tag, bool on);
};

}  // namespace game
