#pragma once
// The stage select that opens inside the title scene: it offers the
// cleared stages and the first uncleared stage of the stage order, and
// starts the chosen one. Each stage has a picture "MainView/Image/" + its
// order number (1 to 20) whose button sends Button_Clicked with the code.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class StageSelectManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "StageSelectManager";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<engine::GameObject> MainView;
  engine::Ref<engine::GameObject> goDebug;
  std::string strCSVName;
  std::function<void()> OnBackClick;

  void start() override;

  void Button_Clicked(std::string code);
  void Button_Close_Clicked();
  void AllOpenClick();

  // The stage picture of a code ("MainView/Image/N" below this object's
  // MainView); null for a code outside the order.
  engine::GameObject* StagePicture(std::string_view code) const;

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void PlayGame();
};

}  // namespace game
