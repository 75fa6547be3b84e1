#pragma once
// The tap handler of a header item icon. The first tap marks the icon (its
// child "select"), a tap on another icon moves the mark there, and a second
// tap on the marked icon opens its close-up and clears the selection.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemManager;

class selectItem : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "selectItem";
  std::string_view typeName() const override { return kTypeName; }

  // The scene's item manager; found on "SceneManager" when not set.
  engine::Ref<ItemManager> ItemMng;

  // Sent by the icon's button with the icon object.
  void selectItemFunc(engine::GameObject* icon);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  ItemManager* manager();
};

}  // namespace game
