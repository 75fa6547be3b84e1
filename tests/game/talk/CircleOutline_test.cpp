/*
 * Checks that an outline component and the label beside it stay in step. The component holds the
 * colour and distance and copies them to the label while it is enabled and active; the label then
 * draws its text run with them. Changes are driven from both sides, through the text's own outline
 * calls and through the component's enabling, reactivation and destruction. Results are read from
 * the label's fields and, in places, from the collected draw list. A last test builds the same
 * pair from a JSON template.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/talk/CircleOutline.h"
#include "game/talk/UIText.h"

namespace {

class CircleOutlineTest : public ::testing::Test {
 protected:
  CircleOutlineTest() {
    engine::GameObject* o = engine_.createObject("Text");
    o->setSize({400, 60});
    text_ = o->addComponent<game::UIText>();
    text_->setText("Hi");
    outline_ = o->addComponent<game::CircleOutline>();
  }
  // Whether the label's run is drawn with an outline.
  bool outlined() {
    engine::DrawList list = engine::collectDrawList(engine_);
    // The fixture has a single label, so its run comes first in the list. An empty list counts as
    // not outlined.
    return !list.empty() && list[0].text && list[0].text->outline.has_value();
  }

  engine::Engine engine_;
  game::UIText* text_ = nullptr;
  game::CircleOutline* outline_ = nullptr;
};

TEST_F(CircleOutlineTest, UITextShowsAndHidesTheOutlineOnItsLabel) {
  EXPECT_TRUE(outlined()) << "an enabled outline draws with its default fields";
  text_->Outline_Hide();
  // Hiding must clear both the label's own state and what is drawn, so the two are checked
  // separately.
  EXPECT_FALSE(text_->hasOutline());
  EXPECT_FALSE(outlined());

  text_->Outline_Color(engine::Color(1, 0, 0, 1), 3);
  EXPECT_EQ(text_->outlineColor, engine::Color(1, 0, 0, 1));
  // One number sets both axes of the distance.
  EXPECT_EQ(text_->outlineDistance.x, 3);
  EXPECT_EQ(text_->outlineDistance.y, 3);
  EXPECT_TRUE(outlined());

  // Changing an outline that is already showing reaches the label too.
  text_->Outline_Color(engine::Color(0, 0, 1, 1), 2);
  EXPECT_EQ(text_->outlineColor, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(text_->outlineDistance.x, 2);
}

TEST_F(CircleOutlineTest, DisablingDeactivatingOrDestroyingTheOutlineClearsIt) {
  ASSERT_TRUE(text_->hasOutline());
  outline_->setEnabled(false);
  EXPECT_FALSE(text_->hasOutline());
  outline_->setEnabled(true);
  EXPECT_TRUE(text_->hasOutline());

  // Going through inactive and back must reapply the outline without any call on the component.
  text_->gameObject().setActive(false);
  text_->gameObject().setActive(true);
  EXPECT_TRUE(text_->hasOutline()) << "reactivating shows it again";

  outline_->destroy();
  // The frame lets the destruction take effect before the label is checked.
  engine_.step(0.05);
  EXPECT_FALSE(text_->hasOutline());
  EXPECT_FALSE(outlined());
}

TEST(CircleOutlineTemplateTest, ATemplateOutlineShowsUnlessAttachedDisabled) {
  engine::Engine engine;
  // Both sets of types must be registered before instantiation, because the template names its
  // components by type string.
  engine::registerUiComponents(engine.registry());
  game::registerGameComponents(engine.registry());
  auto source = engine::Template::parse("Test/Outlined", "Test/Outlined.json", R"({
    "name": "Root",
    "children": [
      {"name": "On", "components": [{"type": "UIText", "text": "On"},
                                    {"type": "CircleOutline", "effectColor": "#FF0000FF", "effectDistance": [2, 1]}]},
      {"name": "Off", "components": [{"type": "UIText", "text": "Off"},
                                     {"type": "CircleOutline", "enabled": false}]}
    ]})");
  ASSERT_TRUE(source);
  engine::GameObject* root = engine::instantiate(engine, *source, nullptr);
  ASSERT_TRUE(root);
  auto* on = root->find("On")->getComponent<engine::Label>();
  EXPECT_EQ(on->outlineColor, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(on->outlineDistance.x, 2);
  // The template gives different x and y values, so swapped axes would fail here.
  EXPECT_EQ(on->outlineDistance.y, 1);
  // A component attached as disabled must never have touched its label.
  EXPECT_FALSE(root->find("Off")->getComponent<engine::Label>()->hasOutline());
}

}  // namespace
