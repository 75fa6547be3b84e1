#pragma once
// Opens a sub view (a template such as the gallery) as a child of this
// object over a background picture, and closes it again. Both fade in over
// 0.25 s when opened and out over 0.25 s when closed; the closed view is
// destroyed and the background hidden.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SubViewController : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "SubViewController";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr double kFadeSeconds = 0.25;

  // The picture behind the sub view.
  engine::Ref<engine::Image> BackgroundImage;
  // The sub view open now, or none.
  engine::Ref<engine::GameObject> currentActive;

  // Makes the template `path` a child of this object and fades it and the
  // background in.
  void openMenu(const std::string& path);
  // Fades both out; then hides the background and destroys the sub view.
  void closeMenu();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void fadeBackground(float from, float to);
  void fadeView(engine::GameObject& view, float from, float to);
};

}  // namespace game
