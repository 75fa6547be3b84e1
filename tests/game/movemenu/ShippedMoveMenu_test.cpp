// The shipped move menu template (assets/Game/MoveMenu.json) against the
// house table: every room sits on its page with a tap area that leads to one
// of its views, the tabs switch to their pages, and it and the cursor build
// without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/app/ui/BtnMng.h"
#include "game/stage/HouseTable.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"

namespace game {
namespace {

class ShippedMoveMenu : public ::testing::Test {
 protected:
  ShippedMoveMenu() {
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    engine::Log::clearHistory();
  }
  engine::Engine& engine() { return *engine_; }
  // Faults (errors and warnings) since the test began.
  static std::string faults() {
    std::string found;
    for (const engine::LogLine& line : engine::Log::history()) {
      if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Warning) found += line.text + "\n";
    }
    return found;
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// The message and argument of a menu button.
std::string bindingOf(engine::GameObject* object) {
  auto* binding = object ? object->getComponent<BtnMng>() : nullptr;
  if (!binding) return "(no button)";
  if (binding->BtnTarget != BtnMng::EnumBtnTarget::Tag_SceneManager) return "(not to SceneManager)";
  return binding->strFuncName + ":" + binding->String_Argument;
}

TEST_F(ShippedMoveMenu, EveryRoomOfTheHouseSitsOnItsPageAndLeadsIntoItself) {
  engine::GameObject* menu = engine::instantiate(engine(), "Game/MoveMenu", nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->activeSelf());
  for (const HouseRoom& room : HouseTable::Rooms()) {
    SCOPED_TRACE(std::string(room.name));
    engine::GameObject* object = menu->find(std::string(room.mapPage) + "/" + std::string(room.name));
    ASSERT_NE(object, nullptr);
    std::string binding = bindingOf(object->findChild(TalkMoveMenu::kRoomTapArea));
    ASSERT_EQ(binding.rfind("execMove:", 0), 0u) << binding;
    std::string view = binding.substr(9);
    EXPECT_NE(std::find(room.views.begin(), room.views.end(), view), room.views.end()) << view;
  }
  for (int page = 1; page <= TalkMoveMenu::kMapPages; ++page) {
    std::string name = "map_" + std::to_string(page);
    ASSERT_NE(menu->findChild(name), nullptr) << name;
    EXPECT_FALSE(menu->findChild(name)->activeSelf()) << name;
    // Nothing on a page but its title and the rooms the house puts there.
    for (engine::GameObject* child : menu->findChild(name)->children()) {
      if (child->name() == "title") continue;
      EXPECT_EQ(StageBase::chkMapGroup(child->name()), name) << child->name();
    }
    EXPECT_EQ(bindingOf(menu->find("tabs/tab_" + name)), "showMapPage:" + name);
  }
  EXPECT_EQ(bindingOf(menu->find("close")), "closeMoveManu:");

  engine::GameObject* cursor = engine::instantiate(engine(), TalkMoveMenu::kCursorTemplate, nullptr);
  ASSERT_NE(cursor, nullptr);
  auto* image = cursor->getComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->raycastTarget());
  EXPECT_EQ(faults(), "");
}

}  // namespace
}  // namespace game
