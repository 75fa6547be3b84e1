#pragma once
// The view switch button: steps to the next view of the current room with
// the short view move (StageBase::moveViewSiten). The room's views are the
// stage script's movePossibleSiten; after the last one comes the first, a
// view outside the list goes to the first, and an empty list moves nowhere.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;
class ItemManager;

class SitenkirikaeManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "SitenkirikaeManager";
  std::string_view typeName() const override { return kTypeName; }

  // The game scene controller of "SceneManager", found at start.
  engine::Ref<SM_Game> GC_GameManager;
  // The item manager of "SceneManager", kept here as well.
  engine::Ref<ItemManager> GC_ItemManager;

  // Sent by name from the button.
  void ctrlSitenMove();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  // The scene controller, looked up again when start has not run yet.
  SM_Game* gameManager();
};

}  // namespace game
