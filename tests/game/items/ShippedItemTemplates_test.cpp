// The shipped item window, close-up panel, header boxes and zoom controls
// build without a fault (pictures included) and carry the objects the item
// manager and the talk engine look up by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "tests/game/stage/StageTestSupport.h"
#include "tests/game/stage/ShippedLayer.h"

namespace game {
namespace {

TEST(ShippedItemTemplates, BuildCleanlyWithTheNamedParts) {
  stage_testing::ShippedLayer shipped;
  engine::Engine& engine = shipped.engine();
  engine::GameObject* layer = shipped.layer();
  struct Part {
    const char* templatePath;
    const char* child;
  };
  // Each row builds its own copy of its template, so the window and the header are instantiated
  // twice under the one layer. The child paths are relative to the template's root object.
  const Part parts[] = {
      {"Game/ItemWindow", "ItemWindow/Label"}, {"Game/ItemWindow", "ItemWindow/itemclose"},
      {"Game/ItemDetail", "frame"},            {"Game/ItemHeader", "header_itembox/1"},
      {"Game/ItemHeader", "header_itembox/2"}, {"Game/ZoomUI", "zoomclose"},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(std::string(part.templatePath) + " " + part.child);
    engine::GameObject* made = engine::instantiate(engine, part.templatePath, layer);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->find(part.child), nullptr);
  }
  // The root object inside Game/ItemWindow is called ItemUI, and a copy carries "(Clone)" after
  // that name. Two copies exist by now, and either one serves, since both come from the same
  // template.
  engine::GameObject* window = layer->findChild("ItemUI(Clone)");
  EXPECT_NE(window->find("ItemWindow/Label")->getComponent<engine::Label>(), nullptr);
  EXPECT_NE(window->find("ItemWindow/itemclose")->getComponent<engine::Button>(), nullptr);
  for (const char* picture : {"Game/item_window", "Game/item_detail", "Game/item_box", "Game/close_button"}) {
    EXPECT_TRUE(engine.resources().exists(picture, engine::ResourceKind::Sprite)) << picture;
  }
  // One frame runs before the log is read, so that faults raised while the new objects are stepped
  // count as well as those raised while they are built. A warning fails the test just as an error
  // does.
  engine.step(stage_testing::kFrame);
  for (const engine::LogLine& line : engine::Log::history()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.text;
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.channel << ": " << line.text;
  }
}

}  // namespace
}  // namespace game
